#include "import/core/FebrabanReader.h"

#include <cstddef>
#include <cstdint>

// Any bytes: a result or a ReadError, never a crash or a hang. Every
// profile reads the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (auto profile : {importcore::FebrabanProfile::Bank237, importcore::FebrabanProfile::Bank637,
                         importcore::FebrabanProfile::General}) {
        try {
            importcore::readFebraban(bytes, {profile, {}});
        } catch (const importcore::ReadError&) {
        }
    }
    return 0;
}
