#pragma once

#include "scenegraph/sceneobject/element.h"
#include "scenegraph/sceneobject/elementsharedpointervector.h"
#include "scenegraph/sceneobject/stylelibraryhandle.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace Tessaro {

// An ordered library of style elements of one class T, with unique naming of
// new entries and creation of entries from preset files. T offers a default
// constructor that sets its default name and name prefix, Initialize(name),
// CopyFrom(shared_ptr<T>), IsEqual(shared_ptr<T>), LoadPresetFile(path) and
// Reset().
template <class T>
class ElementSharedPointerLibrary : public ElementSharedPointerVector<T>
{
public:
    using Pointer = std::shared_ptr<T>;
    using Base = ElementSharedPointerVector<T>;

    explicit ElementSharedPointerLibrary(ElementSharedPointerLibrary* parent = nullptr) : pParentLibrary(parent) {}
    ~ElementSharedPointerLibrary() override = default;

    void Clear() override { Base::Clear(); }

    virtual int IndexOf(const Pointer& entry) const
    {
        for (std::size_t i = 0; i < this->size(); ++i) {
            if ((*this)[i].get() == entry.get()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    virtual int IndexOfEqual(const Pointer& entry) const
    {
        for (std::size_t i = 0; i < this->size(); ++i) {
            if ((*this)[i] && (*this)[i]->IsEqual(entry)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    virtual void CollectSelected(std::vector<Pointer>& selected) const { CollectSelectedOf(*this, selected); }

    virtual void SetParentLibrary(ElementSharedPointerLibrary* parent) { pParentLibrary = parent; }

    // Every object of one call gets the same generated name before its preset
    // is read, since nothing is added to the library here.
    virtual int LoadPresets(const QStringList& paths, std::vector<Pointer>& loaded)
    {
        for (const QString& path : paths) {
            Pointer entry = CreateNew();
            if (entry && entry->LoadPresetFile(path)) {
                loaded.push_back(std::move(entry));
            }
        }
        return static_cast<int>(paths.size());
    }

    virtual void SpareTextHook(QString) {}
    virtual void MarkReferencedStyles() {}
    virtual void RecomputeUsage() {}

    Pointer GetAt(int index) const
    {
        if (index < 0 || index >= static_cast<int>(this->size())) {
            return nullptr;
        }
        return (*this)[static_cast<std::size_t>(index)];
    }

    void Add(const Pointer& entry)
    {
        if (!entry) {
            return;
        }
        if (pParentLibrary != nullptr) {
            pParentLibrary->push_back(entry);
        }
        this->push_back(entry);
    }

    void CollectSelectedFromParent(std::vector<Pointer>& selected) const
    {
        if (pParentLibrary != nullptr) {
            CollectSelectedOf(*pParentLibrary, selected);
        }
    }

    // Entries that only the library holds go; those an undo record or a
    // garment still refers to stay.
    void RemoveUnreferenced()
    {
        this->erase(std::remove_if(this->begin(), this->end(),
                                   [](const Pointer& entry) { return entry && entry.use_count() == 1; }),
                    this->end());
    }

    QString GetUniqueName(const QString& baseText) const
    {
        if (baseText.isEmpty()) {
            return GetNextNumberedName();
        }
        const QString base = CopyBaseOf(baseText);
        int largest = 0;
        for (const Pointer& entry : *this) {
            if (!entry || !entry->IsAttached()) {
                continue;
            }
            const QStringList pieces = entry->GetQStringName().split(base);
            if (pieces.size() < 2 || pieces[1].isEmpty()) {
                continue;
            }
            // A leading blank makes an empty first word, so the number after
            // "<base> " is the second word.
            bool ok = false;
            const int number = pieces[1].section(QLatin1Char(' '), 1, 1).toInt(&ok);
            largest = std::max(largest, ok ? number : 0);
        }
        return base + QLatin1Char(' ') + QString::number(largest + 1);
    }

    Pointer CreateNew() const { return CreateNamed(QString()); }

    Pointer CreateNamed(const QString& baseText) const
    {
        Pointer entry = MakeSharedObject<T>();
        entry->Initialize(GetUniqueName(baseText));
        return entry;
    }

    Pointer CreateCopy(const Pointer& source) const
    {
        Pointer entry = MakeSharedObject<T>();
        if (source) {
            entry->CopyFrom(source);
        }
        return entry;
    }

    int CloneAndReset(const std::vector<int>& indices, std::vector<Pointer>& clones, std::vector<Pointer>& entries)
    {
        for (std::size_t i = 0; i < this->size(); ++i) {
            const Pointer& entry = (*this)[i];
            Pointer clone = CreateNew();
            clone->CopyFrom(entry);
            clones.push_back(std::move(clone));
            if (entry && std::find(indices.begin(), indices.end(), static_cast<int>(i)) != indices.end()) {
                entry->Reset();
            }
            entries.push_back(entry);
        }
        return static_cast<int>(this->size());
    }

protected:
    ElementSharedPointerLibrary* pParentLibrary;

private:
    static void CollectSelectedOf(const Base& list, std::vector<Pointer>& selected)
    {
        for (const Pointer& entry : list) {
            if (entry && entry->IsAttached() && entry->IsSelected()) {
                selected.push_back(entry);
            }
        }
    }

    // The text that the copy number follows: "<base> Copy" unless the base
    // already ends in "Copy <number>".
    static QString CopyBaseOf(const QString& baseText)
    {
        const QStringList parts = baseText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString withCopy = baseText + QStringLiteral(" Copy");
        if (parts.isEmpty()) {
            return baseText;
        }
        bool isNumber = false;
        parts.last().toInt(&isNumber);
        if (!isNumber || parts.size() == 1) {
            return withCopy;
        }
        if (parts[parts.size() - 2].compare(QStringLiteral("Copy"), Qt::CaseInsensitive) == 0) {
            return baseText.section(QLatin1Char(' '), 0, static_cast<int>(parts.size()) - 2);
        }
        return withCopy;
    }

    QString GetNextNumberedName() const
    {
        T defaults;
        if (this->empty()) {
            return defaults.GetDefaultName();
        }
        int largest = 0;
        for (const Pointer& entry : *this) {
            if (!entry || !entry->IsAttached()) {
                continue;
            }
            const QString name = entry->GetQStringName();
            if (name.section(QLatin1Char(' '), 0, 0) != entry->GetNamePrefix()) {
                continue;
            }
            bool ok = false;
            const int number = name.section(QLatin1Char(' '), 1, 1).toInt(&ok);
            if (ok) {
                largest = std::max(largest, number);
            }
        }
        return defaults.GetNamePrefix() + QLatin1Char(' ') + QString::number(largest + 1);
    }
};

// Lets the Library purge and list a style library without knowing its class.
template <class T>
class ElementLibraryHandle : public StyleLibraryHandle
{
public:
    explicit ElementLibraryHandle(ElementSharedPointerLibrary<T>* library) : m_library(library) {}
    void RemoveUnreferenced() override
    {
        if (m_library != nullptr) {
            m_library->RemoveUnreferenced();
        }
    }
    void GetEntries(std::vector<std::shared_ptr<Element>>& entries) const override
    {
        if (m_library != nullptr) {
            entries.assign(m_library->begin(), m_library->end());
        }
    }

private:
    ElementSharedPointerLibrary<T>* m_library;
};

} // namespace Tessaro
