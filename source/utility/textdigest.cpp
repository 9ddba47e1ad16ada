#include "utility/textdigest.h"

#include "utility/cryptoutility.h"

#include <algorithm>
#include <cctype>

namespace Tessaro {

namespace {
std::string LowerCaseDigest(std::string hex)
{
    std::transform(
        hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return hex;
}
} // namespace

void TextDigest::SetInputKind(uint32_t kind)
{
    m_InputKind = (kind == FileInput) ? FileInput : TextInput;
}

std::string TextDigest::GetDigest()
{
    m_Result.clear();
    const CryptoUtility crypto;
    if (m_InputKind == FileInput) {
        if (m_FilePath.empty()) {
            return std::string();
        }
        std::uint64_t byteCount = 0;
        const std::string hex = crypto.Md5HexUpperOfFile(m_FilePath, byteCount);
        // An empty file has no digest rather than the digest of no data.
        if (hex.empty() || byteCount == 0) {
            return std::string();
        }
        m_Result = LowerCaseDigest(hex);
    } else {
        m_Result = LowerCaseDigest(crypto.Md5HexUpper(m_InputText));
    }
    return m_Result;
}

} // namespace Tessaro
