/*
 * Runs the production access gate with no owner window.
 */
#include "shell/FactoryCalls.h"

#include "factory/FactoryGates.h"

namespace factorycalls {

void ChMemProductionGate() {
    factorygates::RunWindowGate(accessgate::Gate::ChMemProduction, nullptr);
}

} // namespace factorycalls
