#pragma once

#include <exception>
#include <new>
#include <string>
#include <utility>

#include "model/Exception.h"

namespace kolvik {

// Runs a call into a rule so that a fault outside the core's own exception
// classes (a standard library error, say) reaches the driver as EInternalError
// and can be caught by class like every other failure.
template <class F>
decltype(auto) GuardRuleCall(F&& call)
{
    try {
        return std::forward<F>(call)();
    } catch (const Exception&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw EInternalError(std::string("rule failure: ") + e.what());
    }
}

}  // namespace kolvik
