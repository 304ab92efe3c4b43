// The weak guard and the plain command: calls reach a live owner only, give back the empty result
// once it is gone, and never keep it alive.
#include "Marbles.h"

#include "Rx/Command.h"
#include "Rx/Weakly.h"

#include <optional>

namespace {

// Owner gets enable_shared_from_this through Base, not directly.
struct Base : std::enable_shared_from_this<Base> {
    virtual ~Base() = default;
};

struct Owner final : Base {
    std::vector<int> seen;
};

// Subscribes, keeps only the elements delivered during the subscribe call, and disposes at once.
// Errors are ignored, and `ended` is set on completion if it is given.
template <class T>
std::vector<T> elements(const rx::Observable<T>& stream, bool* ended = nullptr)
{
    std::vector<T> values;
    stream
        .subscribe([&values](const T& value) { values.push_back(value); }, [](std::exception_ptr) {},
                   [ended] {
                       if (ended)
                           *ended = true;
                   })
        .dispose();
    return values;
}

TEST(WeaklyTests, CallsReachTheOwnerWhileItLivesAndGiveTheEmptyResultAfter)
{
    auto owner = std::make_shared<Owner>();
    auto record = rx::weakly(owner.get(), [](Owner& self, int value) { self.seen.push_back(value); });
    auto isEven = rx::weakly(owner.get(), [](Owner&, int value) { return value % 2 == 0; });
    auto half = rx::weakly(owner.get(), [](Owner&, int value) -> std::optional<int> { return value / 2; });
    // The guards cover several return types. Once the owner is gone, each gives its empty result:
    // nothing, false, nullopt, a stream that ends with no element, and 0.
    auto stream = rx::weakly(owner.get(), [](Owner&, int value) { return rx::Observable<int>::just(value); });
    const Owner* constOwner = owner.get();
    auto count = rx::weakly(constOwner, [](const Owner& self) { return self.seen.size(); });

    record(4);
    EXPECT_EQ(owner->seen, std::vector<int>{4});
    EXPECT_TRUE(isEven(4));
    EXPECT_EQ(half(4), 2);
    EXPECT_EQ(elements(stream(4)), std::vector<int>{4});
    EXPECT_EQ(count(), 1u);

    // A weak_ptr checks that no guard kept the owner alive after the last shared_ptr was reset.
    std::weak_ptr<Owner> gone = owner;
    owner.reset();
    EXPECT_TRUE(gone.expired()) << "the guards hold the owner weakly";
    record(6);
    EXPECT_FALSE(isEven(6));
    EXPECT_EQ(half(6), std::nullopt);
    bool ended = false;
    EXPECT_TRUE(elements(stream(6), &ended).empty());
    EXPECT_TRUE(ended) << "a stream that ends at once";
    EXPECT_EQ(count(), 0u);
}

TEST(WeaklyTests, AnOwnerNoSharedPointerHoldsIsAMistake)
{
    Owner onTheStack;
    // In debug builds, guarding an object that no shared_ptr owns stops with this message.
    EXPECT_DEBUG_DEATH((void)rx::weakly(&onTheStack, [](Owner&) {}), "not owned by a std::shared_ptr");
}

TEST(WeaklyTests, ACommandRunsItsWorkAtOnceAndEndsAndAGuardedOneStopsWithItsOwner)
{
    int runs = 0;
    auto plain = rx::command([&runs] { ++runs; });
    std::vector<std::string> inputs;
    auto withInput = rx::command<std::string>([&inputs](const std::string& text) { inputs.push_back(text); });
    auto owner = std::make_shared<Owner>();
    auto guarded = rx::command(rx::weakly(owner.get(), [](Owner& self) { self.seen.push_back(1); }));

    bool ended = false;
    // The work runs within execute, and the returned stream ends with no element.
    EXPECT_TRUE(elements(plain.execute(rx::Unit()), &ended).empty());
    EXPECT_TRUE(ended);
    EXPECT_EQ(runs, 1);
    (void)withInput.execute("+44 20");
    EXPECT_EQ(inputs, std::vector<std::string>{"+44 20"});
    (void)guarded.execute(rx::Unit());
    EXPECT_EQ(owner->seen, std::vector<int>{1});

    std::weak_ptr<Owner> gone = owner;
    owner.reset();
    EXPECT_TRUE(gone.expired()) << "a command does not keep its owner";
    ended = false;
    EXPECT_TRUE(elements(guarded.execute(rx::Unit()), &ended).empty());
    EXPECT_TRUE(ended) << "an execution after the owner is gone ends quietly";
}

}  // namespace
