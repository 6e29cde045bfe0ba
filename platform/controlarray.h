#pragma once
// Control arrays: element 0 is the template placed at design; loading element n makes a copy
// of it (place, size, caption, value, text), hidden, in the container that holds element 0 at
// that moment. Events of every element reach the array's handler with the element's index.
#include "platform/controls.h"
#include "platform/failure.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

template <class T> class ControlArray {
public:
    ControlArray(Container& parent, std::string baseName) : base_(std::move(baseName)) {
        auto first = std::make_unique<T>(parent, base_ + "_0");
        wire(*first, 0);
        elements_[0] = std::move(first);
    }

    T& operator()(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end()) throw Failure("control array element does not exist");
        return *it->second;
    }
    bool exists(int index) const { return elements_.count(index) != 0; }
    int UBound() const { return elements_.rbegin()->first; }
    int count() const { return int(elements_.size()); }

    void Load(int index) {
        if (index <= 0 || exists(index)) throw Failure("object already loaded");
        const T& templ = *elements_.at(0);
        auto element = std::make_unique<T>(templ.container(), base_ + "_" + std::to_string(index));
        element->copyFrom(templ);
        wire(*element, index);
        elements_[index] = std::move(element);
    }

    void Unload(int index) {
        if (index == 0) throw Failure("can't unload control array element 0 at run time");
        if (elements_.erase(index) == 0) throw Failure("control array element does not exist");
    }

    std::function<void(int)> Click;
    std::function<void(int)> Change;
    std::function<void(int, int, int, double, double)> MouseMove;

private:
    void wire(T& e, int index) {
        if constexpr (requires { e.Click; })
            e.Click = [this, index] {
                if (Click) Click(index);
            };
        if constexpr (requires { e.Change; })
            e.Change = [this, index] {
                if (Change) Change(index);
            };
        e.MouseMove = [this, index](int b, int s, double x, double y) {
            if (MouseMove) MouseMove(index, b, s, x, y);
        };
    }

    std::string base_;
    std::map<int, std::unique_ptr<T>> elements_;
};

} // namespace platform
