#pragma once

#include <cstdint>
#include <string>

namespace Tessaro {

// MD5 digest of a byte string or of a file's contents, written as 32
// lower-case hexadecimal digits (the program's one MD5, CryptoUtility's).
class TextDigest
{
public:
    enum InputKind : int32_t
    {
        TextInput = 1,
        FileInput = 2,
    };

    TextDigest() = default;

    void SetText(const std::string& text) { m_InputText = text; }
    // A path in the local 8-bit encoding.
    void SetFilePath(const std::string& path) { m_FilePath = path; }
    // Stores 1 or 2; any other value is stored as 1.
    void SetInputKind(uint32_t kind);

    // The digest of the text or file; the empty string in file mode when the
    // path is empty, the file cannot be opened or it holds no byte.
    std::string GetDigest();

private:
    std::string m_InputText;
    std::string m_FilePath;
    int32_t m_InputKind = TextInput;
    std::string m_Result;
};

} // namespace Tessaro
