#pragma once

#include <QString>

namespace Tessaro {

// The base folder of the temporary process folders (the document root) and
// the numbers of the temporary work folders below it. Callable from any
// thread. The Library forwards its document-root and request-number
// operations here and resets both when it is destroyed.
class TemporaryFolderBase
{
public:
    // When the stored text does not name an existing folder it is first
    // reset to the default base (GetDefaultTemporaryBase).
    static QString GetDocumentRoot();
    static void SetDocumentRoot(const QString& folder);
    // An atomic fetch-and-add that returns the value before the addition.
    static int NextRequestNumber();
    static void ResetRequestCounter();
    // An empty document root and the first request number.
    static void Reset();

    static constexpr int kFirstRequestNumber = 1000;
};

} // namespace Tessaro
