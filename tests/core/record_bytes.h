#pragma once
// An options record as the bytes of its file, and back.
#include "config/options_record.h"

#include <cstring>
#include <string>

namespace testing_support {

// The default record with this table number, as sunopts.ini holds it.
inline std::string recordBytes(const char* table)
{
    config::OptionsRecord r;
    config::fillDefaultOptions(r);
    config::setField(r.labTable, table);
    return {reinterpret_cast<const char*>(&r), sizeof r};
}

inline config::OptionsRecord recordOf(const std::string& bytes)
{
    config::OptionsRecord r;
    std::memcpy(&r, bytes.data(), sizeof r);
    return r;
}

} // namespace testing_support
