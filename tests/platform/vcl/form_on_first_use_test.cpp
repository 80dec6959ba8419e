/*
 * Checks form_on_first_use, which binds to a pointer variable. Dereferencing it creates the form
 * only while the pointer is null, stores it there and returns the same object on later uses. On
 * leaving scope it resets the pointer to null only when it made the form itself.
 */
#include "platform/vcl/form_on_first_use.hpp"

#include <gtest/gtest.h>

using platform::form_on_first_use;

namespace {

struct counted_form {
    counted_form() { ++made; }
    // Shared by both tests, so each resets it to 0 before counting.
    static inline int made = 0;
};

} // namespace

TEST(FormOnFirstUse, MakesTheFormOnceOnFirstUseAndClearsThePointerWhenItGoes) {
    counted_form::made = 0;
    counted_form* global = nullptr;
    {
        form_on_first_use<counted_form> form(global);
        EXPECT_EQ(counted_form::made, 0);
        counted_form& first = *form;
        EXPECT_EQ(global, &first);
        EXPECT_EQ(&*form, &first);
        EXPECT_EQ(counted_form::made, 1);
    }
    EXPECT_EQ(global, nullptr);
}

TEST(FormOnFirstUse, UsesTheFormAlreadyInThePointerAndLeavesItToItsOwner) {
    counted_form::made = 0;
    counted_form theirs;
    counted_form* global = &theirs;
    {
        form_on_first_use<counted_form> form(global);
        EXPECT_EQ(&*form, &theirs);
    }
    EXPECT_EQ(counted_form::made, 1);
    EXPECT_EQ(global, &theirs);
}
