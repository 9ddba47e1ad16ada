#pragma once

#include "scenegraph/geometry/vec2.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdio>
#include <memory>
#include <unordered_map>

namespace Tessaro {

class Editor2D;

// The object-browser panels a change concerns, keyed 0 Scene, 1 Fabric,
// 2 Button, 3 Buttonhole, 4 Topstitch, 5 Puckering, 6 Grading and 7 the
// property panel of the selection. True asks the panel to rebuild its list,
// false only to refresh what it shows.
using ChangedElementTypes = std::unordered_map<int, bool>;

// The base of every undo record: its history text, icon and action, the
// application state it was built in, and the two flags the editor reads
// after undo and redo. Records never keep the editor: every operation gets
// it anew, so a closed document is not kept alive by its history.
//
// Modification levels (GetUpdateType) share the scale of the shapes' own
// levels: 0 nothing to synchronise, 1 and 2 a light refresh of the
// patterns, 3 to 7 a 2D-to-3D synchronisation, 8 a recreated cloth.
class UnReFunction
{
public:
    // Record kinds, which the history pruning tells apart.
    static constexpr int kKindPlain = 0;
    static constexpr int kKindCloth = 1;
    static constexpr int kKindAvatar = 2;
    static constexpr int kKindMultiple = 3;

    // The editor is not kept. The title follows the action rule: the
    // Library's triggering action (taken by the first record only), else
    // "Edit" in application states 3 and 8, else the current tool action's
    // text when title is empty.
    UnReFunction(const std::shared_ptr<Editor2D>& editor, int kind, const QString& title);
    UnReFunction(const UnReFunction&) = delete;
    UnReFunction& operator=(const UnReFunction&) = delete;
    virtual ~UnReFunction();

    // The virtual operations, in their fixed order.
    virtual void Undo(std::shared_ptr<Editor2D> editor);
    virtual void Redo(std::shared_ptr<Editor2D> editor);
    virtual int GetUpdateType();
    // Raises the modification levels of what the record touched, then
    // answers GetUpdateType.
    virtual int RaiseModifiedLevels();
    virtual ChangedElementTypes GetChangedElementTypes();
    // Whether the object browser refreshes right after the push (after undo
    // and redo it always does).
    virtual bool NeedsRefreshAfterPush();
    // "O <class>\n".
    virtual void Dump(FILE* file);

    int GetKind() const { return m_kind; }
    int GetAppState() const { return m_appState; }
    const QString& GetTitle() const { return m_title; }
    const QIcon& GetIcon() const { return m_icon; }
    // The command or tool action the record was built under; null when none
    // or when the action is gone. The layer holds no widgets, so the action
    // is known as a QObject; its "iconText" and "icon" are read as
    // properties.
    QObject* GetAction() const { return m_action.data(); }

    // Set by the property panel's value records: undo and redo of a step
    // carrying it re-show the property panel.
    bool IsUpdatePropertyPanel() const { return m_bUpdatePropertyPanel; }
    void SetUpdatePropertyPanel(bool update) { m_bUpdatePropertyPanel = update; }
    // Set on a step by a synchronisation in commit mode.
    bool IsSyncBoundary() const { return m_bSyncBoundary; }
    void SetSyncBoundary(bool boundary) { m_bSyncBoundary = boundary; }

    // The run-time class name with its namespace, as Dump writes it.
    QString GetClassName() const;

private:
    int m_kind;
    bool m_bUpdatePropertyPanel = false;
    bool m_bSyncBoundary = false;
    int m_appState = 0;
    QPointer<QObject> m_action;
    QIcon m_icon;
    QString m_title;
};

// The base of the records that change the 2D garment. It keeps the 2D
// view's pivot from when the record was built; undo and redo exchange it
// with the view's, so undo returns the user to where the view was.
class UnReFunctionCloth : public UnReFunction
{
public:
    explicit UnReFunctionCloth(const std::shared_ptr<Editor2D>& editor);
    UnReFunctionCloth(const std::shared_ptr<Editor2D>& editor, const QString& title);
    ~UnReFunctionCloth() override;

    // The base swaps the view pivot.
    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;
    // "O <class>\n- Cloth\n".
    void Dump(FILE* file) override;
    // Performs the change, for records whose constructor only captures the
    // state; the flag's meaning belongs to each record. The editor never
    // calls it.
    virtual void Execute(std::shared_ptr<Editor2D> editor, bool flag);
    // Exchanges the kept pivot with the 2D view's pivot and its companion;
    // nothing without a 2D view.
    virtual void SwapViewPivot(std::shared_ptr<Editor2D> editor);
    virtual void SwapViewPivotOnRedo(std::shared_ptr<Editor2D> editor);

    const Vec2& GetViewPivot() const { return m_viewPivot; }

private:
    Vec2 m_viewPivot;
};

// The base of the records that change the avatar side.
class UnReFunctionAvatar : public UnReFunction
{
public:
    explicit UnReFunctionAvatar(const std::shared_ptr<Editor2D>& editor);
    UnReFunctionAvatar(const std::shared_ptr<Editor2D>& editor, const QString& title);
    ~UnReFunctionAvatar() override;

    // "O <class>\n- Avatar\n".
    void Dump(FILE* file) override;
};

} // namespace Tessaro
