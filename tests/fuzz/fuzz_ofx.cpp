// libFuzzer target of the OFX reader: any bytes either read or are refused
// with a ReadError; never a crash, a hang or a runaway allocation.

#include "import/core/OfxReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The account adjustments change how values are cut: take them from
    // the input's length so that both ways are covered.
    const QString mask = size % 2 ? QStringLiteral("0000CCCCCD") : QString();
    const int memoEnd = size % 3 ? 0 : 40;
    importcore::TYMOFXReader reader;
    try {
        reader.ProcessData(bytes, mask, memoEnd);
        for (int i = 0; i < reader.Statements().size(); ++i) {
            reader.Select(i);
            const importcore::StatementFile file = reader.statementFile();
            if (file.lines.size() != reader.Count())
                __builtin_trap();
        }
    } catch (const importcore::ReadError& error) {
        if (error.message().isEmpty())
            __builtin_trap();
    }
    return 0;
}
