#pragma once
// A listener list. Listeners may add or remove listeners (their own included) while the event
// runs: removed ones are skipped, added ones wait for the next invocation.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    int AddListener(Listener fn) {
        int id = ++nextId_;
        listeners_->push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        auto& v = *listeners_;
        v.erase(std::remove_if(v.begin(), v.end(), [id](const Entry& e) { return e.id == id; }),
                v.end());
    }
    void RemoveAllListeners() { listeners_->clear(); }
    size_t listenerCount() const { return listeners_->size(); }
    void Invoke(Args... args) const {
        auto keep = listeners_;  // survives the event's owner being destroyed by a listener
        std::vector<Entry> copy = *keep;
        for (const auto& e : copy) {
            bool present = std::any_of(keep->begin(), keep->end(),
                                       [&](const Entry& x) { return x.id == e.id; });
            if (present && e.fn) e.fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::shared_ptr<std::vector<Entry>> listeners_ = std::make_shared<std::vector<Entry>>();
    int nextId_ = 0;
};

}  // namespace engine
