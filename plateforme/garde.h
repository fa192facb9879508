// The edge of every event handler the layer dispatches: a run-time I/O error
// ends the handler and is shown in one French error box. Handlers called from
// inside another handler (a Change run by an Exit's write) let the error go up
// to the outermost one, so the whole command stops. The outermost handler is
// one command for the work files: "memo" is written once, at its end.
#pragma once

#include <functional>

namespace plateforme {

void garde(const std::function<void()> &gestionnaire);

// Runs a handler when it is set.
template <class F, class... A>
void appeler(const F &f, A &&...a)
{
    if (f)
        garde([&] { f(std::forward<A>(a)...); });
}

// A modal loop starts afresh: handlers run inside it are outermost again.
class BoucleModale {
public:
    BoucleModale();
    ~BoucleModale();
private:
    int profondeur_;
};

} // namespace plateforme
