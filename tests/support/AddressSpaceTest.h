#pragma once
// A test that cuts the process's address space short (ScopedMemoryLimit):
// skipped under the address sanitizer, which takes the address space for
// itself, and with large blocks mapped on their own, so that the space in
// use is what the process holds. Files go into a folder of the test's own.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <malloc.h>

// GCC names the address sanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define NV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NV_ADDRESS_SANITIZER 1
#endif
#endif

// The fixture over any other fixture of the tests (a main window's, say).
template <class Base = ::testing::Test>
class AddressSpaceFixture : public Base {
protected:
    void SetUp() override
    {
#if defined(NV_ADDRESS_SANITIZER)
        GTEST_SKIP() << "the address sanitizer takes the address space for itself";
#endif
        Base::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Large blocks come from mappings of their own and go back when
        // freed.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        malloc_trim(0);
    }

    QTemporaryDir m_dir;
};

using AddressSpaceTest = AddressSpaceFixture<>;
