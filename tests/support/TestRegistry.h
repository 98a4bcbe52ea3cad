#pragma once
// Several Qt Test classes per executable: each test file registers its class with
// QUORVANI_TEST(Class); the shared main runs them all (or those named on the command line
// as the first arguments: test_common IniTest RounderTest -- <QTest options>).
#include <QObject>
#include <QList>
#include <functional>

namespace TestRegistry {
struct Entry {
    const char* name;
    std::function<QObject*()> make;
};
QList<Entry>& entries();
bool add(const char* name, std::function<QObject*()> make);
} // namespace TestRegistry

#define QUORVANI_TEST(Class) \
    static const bool quorvaniRegistered_##Class = TestRegistry::add(#Class, [] { return new Class; });
