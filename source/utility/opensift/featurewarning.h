#pragma once

namespace Tessaro {

// The file name part of __FILE__, for the "%s, line %d" of the warnings.
constexpr const char* FeatureSourceName(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '/' || *p == '\\') {
            name = p + 1;
        }
    }
    return name;
}

} // namespace Tessaro

#define TS_FEATURE_SOURCE ::Tessaro::FeatureSourceName(__FILE__)
