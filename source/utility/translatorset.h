#pragma once

#include <QString>
#include <QTranslator>

namespace Tessaro {

// The two translators of the user-interface language: the program file (the
// program's own windows and tools) and the scene file (scene objects). One
// set exists in the program; GUI thread only.
class TranslatorSet
{
public:
    // The single set, created on first use.
    static TranslatorSet& Instance();
    // Deletes the single set (its translators uninstall themselves); a later
    // Instance() creates a new, empty one.
    static void Release();

    QTranslator& GetProgramTranslator() { return m_ProgramTranslator; }
    QTranslator& GetSceneTranslator() { return m_SceneTranslator; }

    TranslatorSet(const TranslatorSet&) = delete;
    TranslatorSet& operator=(const TranslatorSet&) = delete;

private:
    TranslatorSet() = default;
    ~TranslatorSet() = default;

    QTranslator m_ProgramTranslator;
    QTranslator m_SceneTranslator;
};

// The file names (without folder and suffix) of a language id of the
// language menu; false for English (5007) and unknown ids, which have none.
bool GetTranslationFileNames(int languageId, QString& programFile, QString& sceneFile);

// Loads the files of languageId from folder into the set and installs each
// translator whose file loaded. English and unknown ids change nothing.
void LoadTranslationsFromFolder(TranslatorSet& set, const QString& folder, int languageId);

// Loads the translations of the language ticked in the settings from the
// "Language" folder next to the executable.
void LoadTranslations(TranslatorSet& set);

} // namespace Tessaro
