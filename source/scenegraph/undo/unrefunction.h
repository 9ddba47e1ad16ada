#pragma once

#include <QString>

#include <cstdio>

namespace Tessaro {

class IPatternEditor;

// The base of every undo record. Most records are exchange records: undo and
// redo both swap a stored value with the live one, so they alternate
// strictly.
class UnReFunction
{
public:
    explicit UnReFunction(const QString& title = QString());
    UnReFunction(const UnReFunction&) = delete;
    UnReFunction& operator=(const UnReFunction&) = delete;
    virtual ~UnReFunction();

    virtual void Undo(IPatternEditor* context);
    virtual void Redo(IPatternEditor* context);
    // The synchronisation level the change needs: 0 none, 1 and 2 a light
    // refresh, above 2 a full 2D-to-3D synchronisation.
    virtual int GetUpdateFlag();
    virtual int UpdateObjects();

    const QString& GetTitle() const { return m_title; }
    bool IsSyncNeeded() const { return m_bSyncNeeded; }
    void SetSyncNeeded(bool needed) { m_bSyncNeeded = needed; }

private:
    QString m_title;
    bool m_bSyncNeeded = false;
};

// The base of the records that change avatars.
class UnReFunctionAvatar : public UnReFunction
{
public:
    explicit UnReFunctionAvatar(const QString& title = QString());
    ~UnReFunctionAvatar() override;
};

} // namespace Tessaro
