// Surface calls whose failure the report deliberately lets pass (no clear on a printer, a refused end
// of job, the preview frame).
#pragma once

#include <exception>

namespace quorvel {

template <typename F> void IgnoringErrors(F&& call)
{
    try {
        call();
    } catch (const std::exception&) {
    }
}

}  // namespace quorvel
