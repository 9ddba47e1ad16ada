#pragma once

#include "scenegraph/undo/unrefunction.h"

#include <QDateTime>
#include <QString>

namespace Tessaro {

// The base of the garment records whose snapshots are too large to keep in
// memory for every step of a long history. Each record owns a temporary file
// in the program's document folder, named by its creation time
// "yyyyMMddhhmmsszzz" (with "_<n>" added when another record or file already
// has that name), and deletes it with itself. The base neither writes nor
// reads the file.
//
// Undo and redo first try to restore in memory (UndoInPlace, RedoInPlace);
// when that answers false they fall back to the file. The family does not
// swap the 2D view pivot unless a subclass does.
class UnReFunctionFromFile : public UnReFunctionCloth
{
public:
    UnReFunctionFromFile(const std::shared_ptr<Editor2D>& editor, const QString& title);
    // As above with a given creation time in place of the clock's.
    UnReFunctionFromFile(const std::shared_ptr<Editor2D>& editor, const QString& title, const QDateTime& created);
    // Deletes the file; a file never written is no error.
    ~UnReFunctionFromFile() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;
    // True when the state was restored without the file; false by default.
    virtual bool UndoInPlace(std::shared_ptr<Editor2D> editor);
    virtual void UndoFromFile(std::shared_ptr<Editor2D> editor);
    virtual bool RedoInPlace(std::shared_ptr<Editor2D> editor);
    virtual void RedoFromFile(std::shared_ptr<Editor2D> editor);
    // Runs before either file path; empty by default.
    virtual void PrepareFileStep();

    const QString& GetFilePath() const { return m_filePath; }

private:
    QString m_filePath;
};

} // namespace Tessaro
