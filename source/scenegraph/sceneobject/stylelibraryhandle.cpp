#include "scenegraph/sceneobject/stylelibraryhandle.h"

#include "scenegraph/library.h"
#include "scenegraph/sceneobject/element.h"

namespace Tessaro {

void PurgeLibrary(int typeCode)
{
    Library* library = Library::GetInstance();
    std::shared_ptr<StyleLibraryHandle> styles = library->GetStyleLibrary(typeCode);
    std::vector<std::shared_ptr<Element>>* live = library->GetLiveStyles(typeCode);
    if (!styles || live == nullptr) {
        return;
    }
    styles->RemoveUnreferenced();
    std::vector<std::shared_ptr<Element>> entries;
    styles->GetEntries(entries);
    live->clear();
    for (const std::shared_ptr<Element>& entry : entries) {
        if (entry && entry->IsAttached()) {
            live->push_back(entry);
        }
    }
}

void GetLibraryEntries(int typeCode, std::vector<Element*>& entries)
{
    std::vector<std::shared_ptr<Element>>* live = Library::GetInstance()->GetLiveStyles(typeCode);
    if (live == nullptr) {
        return;
    }
    entries.clear();
    for (const std::shared_ptr<Element>& entry : *live) {
        entries.push_back(entry.get());
    }
}

void SetLibraryEntries(int typeCode, const std::vector<Element*>& entries)
{
    Library* library = Library::GetInstance();
    std::vector<std::shared_ptr<Element>>* live = library->GetLiveStyles(typeCode);
    if (live == nullptr) {
        return;
    }
    if (std::shared_ptr<StyleLibraryHandle> styles = library->GetStyleLibrary(typeCode)) {
        std::vector<std::shared_ptr<Element>> all;
        styles->GetEntries(all);
        for (const std::shared_ptr<Element>& entry : all) {
            if (entry) {
                entry->Detach();
            }
        }
    }
    live->clear();
    for (Element* element : entries) {
        if (element == nullptr || element->GetElementType() != typeCode) {
            continue;
        }
        std::shared_ptr<Element> shared = element->GetSharedPointer();
        if (!shared) {
            continue;
        }
        element->Attach();
        live->push_back(std::move(shared));
    }
}

} // namespace Tessaro
