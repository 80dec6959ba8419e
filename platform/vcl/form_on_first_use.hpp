#pragma once

// Stands in for the VCL's auto-created forms: a window that the program reaches through a global
// pointer, which the VCL fills at start-up by making every such form. Made at start-up, a window
// that may never open costs its whole construction (its pictures, its fonts) before the main
// window shows; here it is made the first time it is used. A window that someone else has put in
// the pointer already (a test's, for instance) is the one used, and is left to its owner.

#include <memory>

namespace platform {

template <class Form> class form_on_first_use {
public:
    explicit form_on_first_use(Form*& global) : global_(global) {}
    ~form_on_first_use() {
        if (made_ != nullptr && global_ == made_.get()) {
            global_ = nullptr;
        }
    }
    form_on_first_use(const form_on_first_use&) = delete;
    form_on_first_use& operator=(const form_on_first_use&) = delete;

    Form& operator*() {
        if (global_ == nullptr) {
            made_ = std::make_unique<Form>();
            global_ = made_.get();
        }
        return *global_;
    }
    Form* operator->() { return &**this; }

private:
    Form*& global_;
    std::unique_ptr<Form> made_;
};

} // namespace platform
