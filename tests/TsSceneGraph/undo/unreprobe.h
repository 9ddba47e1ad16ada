#pragma once

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/undo/unrefunction.h"

#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Tessaro::Test {

// What probe records did, in order ("undo A", "redo B", "raise C", "~C").
using UnReLog = std::vector<std::string>;

// A garment record that logs its calls and answers fixed values.
class UnReProbeCloth : public UnReFunctionCloth
{
public:
    UnReProbeCloth(const std::shared_ptr<Editor2D>& editor, const QString& title, std::string name,
        UnReLog* log, int level = 0, ChangedElementTypes types = {}, bool refreshAfterPush = false)
        : UnReFunctionCloth(editor, title)
        , m_name(std::move(name))
        , m_log(log)
        , m_level(level)
        , m_types(std::move(types))
        , m_bRefreshAfterPush(refreshAfterPush)
    {
    }
    ~UnReProbeCloth() override { Note("~"); }

    void Undo(std::shared_ptr<Editor2D> editor) override
    {
        Note("undo ");
        UnReFunctionCloth::Undo(std::move(editor));
    }
    void Redo(std::shared_ptr<Editor2D> editor) override
    {
        Note("redo ");
        UnReFunctionCloth::Redo(std::move(editor));
    }
    int GetUpdateType() override { return m_level; }
    int RaiseModifiedLevels() override
    {
        Note("raise ");
        return GetUpdateType();
    }
    ChangedElementTypes GetChangedElementTypes() override { return m_types; }
    bool NeedsRefreshAfterPush() override { return m_bRefreshAfterPush; }

private:
    void Note(const char* what)
    {
        if (m_log) {
            m_log->push_back(what + m_name);
        }
    }

    std::string m_name;
    UnReLog* m_log;
    int m_level;
    ChangedElementTypes m_types;
    bool m_bRefreshAfterPush;
};

// An avatar record that logs its undo and redo.
class UnReProbeAvatar : public UnReFunctionAvatar
{
public:
    UnReProbeAvatar(const std::shared_ptr<Editor2D>& editor, std::string name, UnReLog* log)
        : UnReFunctionAvatar(editor, QString::fromStdString(name))
        , m_name(std::move(name))
        , m_log(log)
    {
    }
    void Undo(std::shared_ptr<Editor2D> /*editor*/) override { m_log->push_back("undo " + m_name); }
    void Redo(std::shared_ptr<Editor2D> /*editor*/) override { m_log->push_back("redo " + m_name); }

private:
    std::string m_name;
    UnReLog* m_log;
};

// A command or tool action as the records see one: a QObject with the
// "iconText" and "icon" properties of an action.
inline std::unique_ptr<QObject> MakeUnReProbeAction(const QString& text, bool withIcon)
{
    auto action = std::make_unique<QObject>();
    action->setProperty("iconText", text);
    if (withIcon) {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        action->setProperty("icon", QVariant::fromValue(QIcon(pixmap)));
    }
    return action;
}

// A main frame that offers a tool action and counts the panel refreshes.
class UnReProbeMainFrame : public MainFrameBase
{
public:
    QObject* GetCurrentToolAction() override { return toolAction; }
    void RebuildPropertyPanel() override { ++propertyPanelRebuilds; }
    void RefreshObjectBrowserTab(int key, bool rebuild) override { refreshedTabs.emplace_back(key, rebuild); }
    void RefreshGradingPanel() override { ++gradingPanelRefreshes; }
    void RefreshColorwayList() override { ++colorwayListRefreshes; }
    void RebuildColorwayList() override { ++colorwayListRebuilds; }
    void AppendHistoryListEntry(const QString& title, const QIcon& /*icon*/) override { historyList << title; }
    void RemoveHistoryListEntry(int position) override { historyList.removeAt(position); }
    void ClearHistoryList() override { historyList.clear(); }
    void MarkHistoryListEntries(int /*previous*/, int current) override { markedHistoryEntry = current; }

    QObject* toolAction = nullptr;
    int propertyPanelRebuilds = 0;
    int gradingPanelRefreshes = 0;
    int colorwayListRefreshes = 0;
    int colorwayListRebuilds = 0;
    std::vector<std::pair<int, bool>> refreshedTabs;
    QStringList historyList;
    int markedHistoryEntry = -1;
};

// The text a FILE-writing dump produced.
template <typename Write>
std::string CaptureUnReDump(Write write)
{
    FILE* file = std::tmpfile();
    if (!file) {
        return "<no temporary file>";
    }
    write(file);
    std::string text;
    std::rewind(file);
    char buffer[256];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        text.append(buffer, read);
    }
    std::fclose(file);
    return text;
}

} // namespace Tessaro::Test
