// The built-in table: the order of definition and the modules' rows name
// the same built-ins, each once, so a row added to a module but left out of
// the order (or a name added to the order without a row) fails here.
#include <gtest/gtest.h>

#include <cstring>

#include "toplevel/builtin_table.h"

namespace {

int rows_named(const char* name) {
    int count = 0;
    for (int m = 0; m < BUILTIN_MODULE_COUNT; ++m)
        for (int r = 0; r < builtin_modules[m].count; ++r)
            count += std::strcmp(builtin_modules[m].rows[r].name, name) == 0;
    return count;
}

int times_in_order(const char* name) {
    int count = 0;
    for (int i = 0; i < BUILTIN_ORDER_LENGTH; ++i) count += std::strcmp(builtin_order[i], name) == 0;
    return count;
}

TEST(BuiltinTable, EveryNameOfTheOrderHasOneRow) {
    for (int i = 0; i < BUILTIN_ORDER_LENGTH; ++i)
        EXPECT_EQ(rows_named(builtin_order[i]), 1) << builtin_order[i];
}

TEST(BuiltinTable, EveryRowIsNamedOnceInTheOrder) {
    for (int m = 0; m < BUILTIN_MODULE_COUNT; ++m)
        for (int r = 0; r < builtin_modules[m].count; ++r) {
            const char* name = builtin_modules[m].rows[r].name;
            EXPECT_EQ(times_in_order(name), 1) << name;
        }
}

}  // namespace
