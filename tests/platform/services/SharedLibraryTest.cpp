#include "platform/services/SharedLibrary.h"

#include <gtest/gtest.h>

using gemhop::platform::SharedLibrary;

TEST(SharedLibrary, FindsFunctionsAndNamesWhatIsMissing) {
    std::string error;
    auto math = SharedLibrary::open("libm.so.6", error);
    ASSERT_TRUE(math) << error;
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(math->find(cosine, "cos", error)) << error;
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    EXPECT_FALSE(math->find(cosine, "no_such_function", error));
    EXPECT_EQ(cosine, nullptr);
    EXPECT_NE(error.find("libm.so.6 has no no_such_function"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(SharedLibrary::open("libgemhop_not_installed.so.1", error));
    EXPECT_NE(error.find("libgemhop_not_installed.so.1"), std::string::npos) << error;
}

namespace {
struct Table {
    double (*cosine)(double) = nullptr;
};
}  // namespace

TEST(SharedLibrary, ATableIsFilledOnceAndAFailureIsKeptWithItsReason) {
    int fills = 0;
    auto fill = [&](Table& t, std::string& why) {
        ++fills;
        auto math = SharedLibrary::open("libm.so.6", why);
        return math && math->find(t.cosine, "cos", why);
    };
    std::string error;
    const Table* first = SharedLibrary::loadOnce<Table>(fill, error);
    const Table* again = SharedLibrary::loadOnce<Table>(fill, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(first, again);
    EXPECT_EQ(fills, 1);
    EXPECT_DOUBLE_EQ(first->cosine(0.0), 1.0);

    auto broken = [](Table&, std::string& why) { return SharedLibrary::open("libgemhop_not_installed.so.1", why).has_value(); };
    std::string reason1, reason2;
    EXPECT_EQ((SharedLibrary::loadOnce<Table>(broken, reason1)), nullptr);
    EXPECT_EQ((SharedLibrary::loadOnce<Table>(broken, reason2)), nullptr);
    EXPECT_FALSE(reason1.empty());
    EXPECT_EQ(reason1, reason2);
}
