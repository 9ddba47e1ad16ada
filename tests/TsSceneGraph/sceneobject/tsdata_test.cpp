#include "scenegraph/sceneobject/tsdata.h"
#include "scenegraph/sceneobject/tsidcounter.h"
#include "TsSceneGraph/sceneobject/sceneobjecttestsupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Tessaro {
namespace {

constexpr const char* kFreshProcessProbe = "TS_FRESH_PROCESS_ID_PROBE";

TEST(TsIdCounterTest, StartsAtOneAndHandsOutEachValueOnce)
{
    TsIdCounter counter;
    EXPECT_EQ(counter.Next(), 1u);
    EXPECT_EQ(counter.Next(), 2u);
    EXPECT_EQ(counter.Next(), 3u);
    EXPECT_EQ(counter.Peek(), 4u);
}

TEST(TsIdCounterTest, DocumentedWrapAfterTheLastValue)
{
    TsIdCounter counter(0xFFFFFFFFu);
    EXPECT_EQ(counter.Next(), 0xFFFFFFFFu);
    EXPECT_EQ(counter.Next(), 0u);
}

TEST(TsDataTest, ObjectsCreatedOneAfterAnotherGetConsecutiveIds)
{
    const auto first = MakeSharedObject<TsData>();
    const auto second = MakeSharedObject<TsData>();
    TsData onStack;
    EXPECT_EQ(second->GetID(), first->GetID() + 1);
    EXPECT_EQ(onStack.GetID(), second->GetID() + 1);
    EXPECT_EQ(TsIdCounter::Process().Peek(), onStack.GetID() + 1);
}

// Runs itself again in a new process, where the object it creates is the
// first of the process.
TEST(TsDataTest, FirstObjectOfAFreshProcessHasIdOne)
{
    if (std::getenv(kFreshProcessProbe)) {
        TsData first;
        EXPECT_EQ(first.GetID(), 1u);
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFreshProcessProbe), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TsDataTest.FirstObjectOfAFreshProcessHasIdOne")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

TEST(TsDataTest, SharedPointerOfAnUnownedObjectIsEmptyAndLogged)
{
    TsData unowned;
    Tessaro::Test::DebugMessageCapture capture;
    EXPECT_EQ(unowned.GetSharedPointer(), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1);
    EXPECT_TRUE(capture.Contains(QStringLiteral("bad_weak_ptr")));
    EXPECT_TRUE(unowned.GetWeakPointer().expired());
}

TEST(TsDataTest, SharedPointerSharesTheOwnersControlBlock)
{
    const auto owned = MakeSharedObject<TsData>();
    const std::shared_ptr<TsShared> self = owned->GetSharedPointer();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self.get(), static_cast<TsShared*>(owned.get()));
    EXPECT_EQ(owned.use_count(), 2);
}

TEST(TsDataTest, SecondOwnerLeavesTheFirstWeakSelfPointer)
{
    const auto owned = MakeSharedObject<TsData>();
    // A second, non-deleting owner of the same object while the first lives.
    const std::shared_ptr<TsData> second(owned.get(), [](TsData*) {});
    const std::shared_ptr<TsShared> self = owned->GetSharedPointer();
    ASSERT_NE(self, nullptr);
    EXPECT_FALSE(self.owner_before(owned) || owned.owner_before(self));
    EXPECT_TRUE(self.owner_before(second) || second.owner_before(self));
}

TEST(TsDataTest, CopyFromTakesNameAndSelectionButNeverTheId)
{
    const auto source = MakeSharedObject<TsData>();
    const auto target = MakeSharedObject<TsData>();
    source->SetNameW(L" Sleeve ");
    source->Select();
    const std::uint32_t targetId = target->GetID();

    target->CopyFrom(source);
    EXPECT_EQ(target->GetName(), L" Sleeve ");
    EXPECT_TRUE(target->IsSelected());
    EXPECT_EQ(target->GetID(), targetId);

    target->SetNameW(L"Own");
    target->CopyFrom(target);
    EXPECT_EQ(target->GetName(), L"Own");
    EXPECT_TRUE(target->IsSelected());
}

TEST(TsDataTest, RenewIdDrawsAFreshIdAndClearsTheSelection)
{
    const auto data = MakeSharedObject<TsData>();
    data->Select();
    const std::uint32_t oldId = data->GetID();
    data->RenewId();
    EXPECT_GT(data->GetID(), oldId);
    EXPECT_FALSE(data->IsSelected());
}

class CountingShared : public TsShared
{
public:
    void PostCreate() override
    {
        ++postCreateCalls;
        ownedDuringPostCreate = LockSharedFromThis<TsShared>(this) != nullptr;
    }
    int postCreateCalls = 0;
    bool ownedDuringPostCreate = false;
};

TEST(TsSharedTest, FactoryCallsPostCreateOnceTheObjectIsOwned)
{
    const auto object = MakeSharedObject<CountingShared>();
    EXPECT_EQ(object->postCreateCalls, 1);
    EXPECT_TRUE(object->ownedDuringPostCreate);
    EXPECT_EQ(object.use_count(), 1);
}

} // namespace
} // namespace Tessaro
