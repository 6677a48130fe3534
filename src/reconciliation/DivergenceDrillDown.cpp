/*
 * Keeps one hook in a function-local static, empty until the setter replaces it, and hands it out
 * by reference.
 */
#include "reconciliation/DivergenceDrillDown.h"

namespace reconciliation {

namespace {

DivergenceDrillDown& installed() {
    static DivergenceDrillDown hook;
    return hook;
}

} // namespace

void setDivergenceDrillDown(DivergenceDrillDown hook) {
    installed() = std::move(hook);
}

const DivergenceDrillDown& divergenceDrillDown() {
    return installed();
}

} // namespace reconciliation
