#pragma once
// Named operations: each component class lists the operations that scheduled calls, messages,
// editor bindings and animation or tween callbacks may reach by name.
//
//   const engine::OperationTable* Operations() const override {
//       static const auto table = engine::OperationTable()
//           .Add("TimesUp", &GamePlayController::TimesUp)
//           .Add("SetLevel", &GamePlayController::SetLevel);   // void(int) takes the argument
//       return &table;
//   }
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/Value.h"

namespace engine {

class Component;

class OperationTable {
public:
    using Handler = std::function<void(Component&, const Value&)>;

    template <class T>
    OperationTable& Add(std::string name, void (T::*fn)()) {
        return AddHandler(std::move(name),
                          [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class T>
    OperationTable& Add(std::string name, void (T::*fn)(int)) {
        return AddHandler(std::move(name), [fn](Component& c, const Value& v) {
            (static_cast<T&>(c).*fn)(ValueToInt(v));
        });
    }
    template <class T>
    OperationTable& Add(std::string name, void (T::*fn)(float)) {
        return AddHandler(std::move(name), [fn](Component& c, const Value& v) {
            (static_cast<T&>(c).*fn)(ValueToFloat(v));
        });
    }
    template <class T>
    OperationTable& Add(std::string name, void (T::*fn)(bool)) {
        return AddHandler(std::move(name), [fn](Component& c, const Value& v) {
            (static_cast<T&>(c).*fn)(ValueToBool(v));
        });
    }
    template <class T>
    OperationTable& Add(std::string name, void (T::*fn)(const std::string&)) {
        return AddHandler(std::move(name), [fn](Component& c, const Value& v) {
            (static_cast<T&>(c).*fn)(ValueToString(v));
        });
    }
    template <class T>
    OperationTable& Add(std::string name, void (T::*fn)(std::string)) {
        return AddHandler(std::move(name), [fn](Component& c, const Value& v) {
            (static_cast<T&>(c).*fn)(ValueToString(v));
        });
    }
    OperationTable& AddHandler(std::string name, Handler h) {
        table_[std::move(name)] = std::move(h);
        return *this;
    }
    // Operations of a base class, looked up after this table's own.
    OperationTable& Inherit(const OperationTable* base) {
        base_ = base;
        return *this;
    }

    // An operation as the table keeps it: its name and its handler. Tables are built once, as
    // statics of their classes, so a found entry stays valid for the rest of the program and
    // may be kept (the scheduler resolves a call's operation once, when it is scheduled).
    using Entry = std::pair<const std::string, Handler>;
    const Entry* FindEntry(std::string_view name) const;
    const Handler* Find(std::string_view name) const {
        const Entry* e = FindEntry(name);
        return e ? &e->second : nullptr;
    }
    bool Has(std::string_view name) const { return FindEntry(name) != nullptr; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Handler, Hash, std::equal_to<>> table_;
    const OperationTable* base_ = nullptr;
};

}  // namespace engine
