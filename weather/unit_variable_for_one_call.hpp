#pragma once

// A unit variable that holds a value for the length of one call: it is empty again when the
// call ends, also when it ends by an exception.

#include <memory>
#include <utility>

namespace skyfeed {

template <typename T> class unit_variable_for_one_call {
public:
    unit_variable_for_one_call(std::unique_ptr<T>& variable, std::unique_ptr<T> value)
        : variable_(variable) {
        variable_ = std::move(value);
    }
    ~unit_variable_for_one_call() { variable_.reset(); }
    unit_variable_for_one_call(const unit_variable_for_one_call&) = delete;
    unit_variable_for_one_call& operator=(const unit_variable_for_one_call&) = delete;

private:
    std::unique_ptr<T>& variable_;
};

} // namespace skyfeed
