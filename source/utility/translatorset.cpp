#include "utility/translatorset.h"

#include "utility/programfolders.h"
#include "utility/settingsstore.h"
#include "utility/versioninfo.h"

#include <QCoreApplication>

namespace Tessaro {

namespace {

TranslatorSet* g_pTranslatorSet = nullptr;

struct LanguageFiles
{
    int id;
    const char* programFile;
    const char* sceneFile;
};

// The file names are exact: the file system tells letter case apart, and
// some scene files are written in lower case.
constexpr LanguageFiles kLanguageFiles[] = {
    {5000, "tessaro_ko", "QorScene_ko"},
    {5001, "tessaro_ar", "QorScene_ar"},
    {5002, "tessaro_zh", "QorScene_zh"},
    {5003, "tessaro_ja", "QorScene_ja"},
    {5004, "tessaro_fr", "QorScene_fr"},
    {5005, "tessaro_ru", "QorScene_ru"},
    {5006, "tessaro_tr", "QorScene_tr"},
    {5008, "tessaro_pt_br", "QorScene_pt_br"},
    {5009, "tessaro_es", "QorScene_es"},
    {5010, "tessaro_it", "qorscene_it"},
    {5011, "tessaro_tw", "QorScene_tw"},
    {5012, "tessaro_vi", "qorscene_vi"},
    {5013, "tessaro_pl", "qorscene_pl"},
};

void LoadAndInstall(QTranslator& translator, const QString& fileName, const QString& folder)
{
    if (!translator.load(fileName, folder)) {
        return;
    }
    // Installing twice would list the translator twice, and its destructor
    // would leave a stale entry behind: take it out first.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
}

} // namespace

TranslatorSet& TranslatorSet::Instance()
{
    if (!g_pTranslatorSet) {
        g_pTranslatorSet = new TranslatorSet();
    }
    return *g_pTranslatorSet;
}

void TranslatorSet::Release()
{
    delete g_pTranslatorSet;
    g_pTranslatorSet = nullptr;
}

bool GetTranslationFileNames(int languageId, QString& programFile, QString& sceneFile)
{
    for (const LanguageFiles& files : kLanguageFiles) {
        if (files.id == languageId) {
            programFile = QString::fromLatin1(files.programFile);
            sceneFile = QString::fromLatin1(files.sceneFile);
            return true;
        }
    }
    return false;
}

void LoadTranslationsFromFolder(TranslatorSet& set, const QString& folder, int languageId)
{
    QString programFile;
    QString sceneFile;
    if (!GetTranslationFileNames(languageId, programFile, sceneFile)) {
        return;
    }
    LoadAndInstall(set.GetProgramTranslator(), programFile, folder);
    LoadAndInstall(set.GetSceneTranslator(), sceneFile, folder);
}

void LoadTranslations(TranslatorSet& set)
{
    const QString folder = GetApplicationDirPath() + QStringLiteral("Language");
    const int languageId = GetLanguageSetting(VersionInfo::GetInstance()->GetEditionName());
    LoadTranslationsFromFolder(set, folder, languageId);
}

} // namespace Tessaro
