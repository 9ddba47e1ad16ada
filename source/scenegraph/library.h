#pragma once

namespace Tessaro {

// The document state of the running application, reached through one getter.
// Members arrive with the features that need them; large groups of members
// live in helper classes grouped by concern, with the Library as a thin face.
class Library
{
public:
    // The process-wide Library; created on first use (on the GUI thread,
    // from main before any other thread exists).
    static Library* GetInstance();
    // Deletes the Library and clears the process-wide pointer; a later
    // GetInstance() creates a fresh one.
    static void DestroyInstance();

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    virtual ~Library();

protected:
    Library();

private:
    void Init();
    void Clear();
};

} // namespace Tessaro
