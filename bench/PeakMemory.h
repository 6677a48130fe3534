#pragma once

// The peak of resident memory over a stretch of a benchmark, against what
// the process held when it began (Linux: /proc/self).
#include <fstream>
#include <malloc.h>
#include <string>

namespace bench {

inline double statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::string(key).size()));
    }
    return 0;
}

// Started before the first run, read after it: the heap has not yet seen
// earlier runs come and go.
class PeakMemory {
public:
    PeakMemory() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // resets the peak
        m_baseKb = statusKb("VmRSS:");
    }
    // The first call fixes the peak; later ones keep it.
    void read() {
        if (m_peakKb == 0)
            m_peakKb = statusKb("VmHWM:");
    }
    // Bytes the stretch added at its peak, per byte of the given size.
    double over(double bytes) const { return (m_peakKb - m_baseKb) * 1024 / bytes; }

private:
    double m_baseKb = 0;
    double m_peakKb = 0;
};

} // namespace bench
