#include "import/core/Mt940Reader.h"

#include <cstddef>
#include <cstdint>

// Any bytes: a result or a ReadError, never a crash or a hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        importcore::readMt940(bytes);
    } catch (const importcore::ReadError&) {
    }
    return 0;
}
