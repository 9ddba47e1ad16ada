#pragma once

#include <cstdio>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class Shape2D;
class UnReFunction;

// The base of the 2D document (the pattern editor): the undo history and the
// operations that push, undo and redo its steps, and what undo records ask of
// the editor they are handed. The history is a list of steps with a current
// index (-1 when every step is undone); the steps above the index are the
// redo tail.
//
// The editor hands itself to the records as a shared pointer; when it is not
// owned by one, records get an empty pointer and leave the editor alone.
class Editor2D : public std::enable_shared_from_this<Editor2D>
{
public:
    Editor2D();
    Editor2D(const Editor2D&) = delete;
    Editor2D& operator=(const Editor2D&) = delete;
    virtual ~Editor2D();

    // Commits a finished operation's record as one step of the history.
    virtual void PushUndoOperation(std::unique_ptr<UnReFunction> record, bool skipAutoSave, bool commit) = 0;
    // Undoes the step at the current index; nothing when every step is
    // undone.
    virtual void Undo() = 0;
    // Redoes the step above the current index; nothing when there is none.
    virtual void Redo() = 0;

    // Lets the 3D view refresh what its picking tool holds after a selection
    // change; the default does nothing.
    virtual void Update3DView();
    // Moves the 2D view's pivot to a selection that replaced another one
    // (shape lists before and after); the default does nothing.
    virtual void UpdatePivotForSelection(const std::vector<std::shared_ptr<Shape2D>>& before,
        const std::vector<std::shared_ptr<Shape2D>>& after);

    int GetHistoryCount() const { return static_cast<int>(m_history.size()); }
    int GetHistoryIndex() const { return m_historyIndex; }
    // The step at the position; null outside the history.
    UnReFunction* GetHistoryStep(int position) const;
    // The step at the current index; null when every step is undone.
    UnReFunction* GetCurrentStep() const { return GetHistoryStep(m_historyIndex); }

    // The main frame's history list follows every change below.
    // Drops the redo tail, appends the step and makes it current. An empty
    // pointer is left out.
    void AppendHistoryEntry(std::unique_ptr<UnReFunction> step);
    // Destroys the steps above the current index, the last first.
    void DiscardRedo();
    // Destroys every step, the last first.
    void ClearHistory();
    // Drops the avatar records (avatarSide true) or every other record from
    // every step, visiting the steps last to first. Emptied steps are
    // dropped; the current index and *position (when given) follow the steps
    // they named. With avatarSide a dropped step's syncBoundary passes to the
    // step below. Nothing changes when the history is empty or the current
    // index or *position lies outside it.
    void PruneHistory(int* position, bool avatarSide);
    // "stack size: %d, curStackPos: %d\n", then "[i] " and each step's Dump.
    void DumpHistory(FILE* file) const;

    // The current tool mode of the 2D window (0 while no tool is active);
    // the 2D window sets it when it switches tools.
    virtual std::int32_t GetMode() const { return m_iMode; }
    void SetMode(std::int32_t mode) { m_iMode = mode; }
protected:
    // This editor for the records; empty when no shared pointer owns it.
    std::shared_ptr<Editor2D> GetSharedEditor2D();
    void SetHistoryIndex(int index) { m_historyIndex = index; }
    // Removes and destroys the step at the position; the index is left alone.
    void EraseHistoryStep(int position);
    // Destroys every step without telling the main frame: for destructors,
    // which may run after the Library is gone.
    void DestroyHistory();

private:
    std::vector<std::unique_ptr<UnReFunction>> m_history;
    int m_historyIndex = -1;
    std::int32_t m_iMode = 0;
};

} // namespace Tessaro
