#include "scenegraph/sceneobject/transformer2d.h"

#include "scenegraph/sceneobject/transformer3d.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "support/nearvectors.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Tessaro {
namespace {

using Test::ExpectNear;

constexpr float kTolerance = 1e-5f;

Mat3 Translation(float x, float y)
{
    Mat3 m;
    m.m[6] = x;
    m.m[7] = y;
    return m;
}

Mat3 Rotation(float degrees)
{
    const float theta = degrees * 3.1415927f / 180.0f;
    Mat3 m;
    m.m[0] = std::cos(theta);
    m.m[1] = std::sin(theta);
    m.m[3] = -std::sin(theta);
    m.m[4] = std::cos(theta);
    return m;
}

struct TwoLevels
{
    std::shared_ptr<Transformer2D> parent = MakeSharedObject<Transformer2D>();
    std::shared_ptr<Transformer2D> child = MakeSharedObject<Transformer2D>();
    TwoLevels() { parent->AddChild(child); }
};

TEST(Transformer2DNode, GlobalMatrixConcatenatesTwoDimensionalParents)
{
    TwoLevels tree;
    tree.parent->SetLocalMatrix(Translation(10.0f, 0.0f));
    tree.child->SetLocalMatrix(Rotation(90.0f));

    ExpectNear(tree.child->GetGlobalMatrix().TransformPoint({1.0f, 0.0f}), {10.0f, 1.0f});
    // Nothing is cached: moving the parent shows at once.
    tree.parent->SetLocalMatrix(Translation(0.0f, 5.0f));
    ExpectNear(tree.child->GetGlobalMatrix().TransformPoint({1.0f, 0.0f}), {0.0f, 6.0f});
}

TEST(Transformer2DNode, NodeWithoutTwoDimensionalParentUsesItsLocalMatrix)
{
    const auto root = MakeSharedObject<Transformer2D>();
    root->SetLocalMatrix(Translation(3.0f, 4.0f));
    EXPECT_EQ(Translation(3.0f, 4.0f), root->GetGlobalMatrix());
    EXPECT_EQ(Mat3::Identity(), root->GetParentGlobalInverseMatrix());

    const auto parent3D = MakeSharedObject<Transformer3D>();
    const auto child = MakeSharedObject<Transformer2D>();
    parent3D->AddChild(child);
    child->SetLocalMatrix(Rotation(30.0f));
    EXPECT_EQ(Rotation(30.0f), child->GetGlobalMatrix());
    EXPECT_EQ(Mat3::Identity(), child->GetParentGlobalInverseMatrix());
}

TEST(Transformer2DNode, MoveGlobalUnderRotatedParentChangesOnlyTheLocalMatrix)
{
    TwoLevels tree;
    tree.parent->SetLocalMatrix(Rotation(90.0f));
    const Mat3 localBefore = tree.child->GetLocalMatrix();
    const Mat3 globalBefore = tree.child->GetGlobalMatrix();

    tree.child->MoveGlobal({5.0f, 0.0f});

    const Mat3 local = tree.child->GetLocalMatrix();
    const Mat3 global = tree.child->GetGlobalMatrix();
    EXPECT_NEAR(0.0f, local.m[6] - localBefore.m[6], kTolerance);
    EXPECT_NEAR(-5.0f, local.m[7] - localBefore.m[7], kTolerance);
    EXPECT_NEAR(5.0f, global.m[6] - globalBefore.m[6], kTolerance);
    EXPECT_NEAR(0.0f, global.m[7] - globalBefore.m[7], kTolerance);
    EXPECT_EQ(Rotation(90.0f), tree.parent->GetLocalMatrix());
}

TEST(Transformer2DNode, RotateKeepsTheGlobalOriginAndRotateAroundTurnsAboutTheCentre)
{
    TwoLevels tree;
    tree.parent->SetLocalMatrix(Translation(1.0f, 1.0f));
    tree.child->SetLocalMatrix(Translation(2.0f, 3.0f));

    tree.child->Rotate(90.0f);
    const Mat3 global = tree.child->GetGlobalMatrix();
    ExpectNear({global.m[6], global.m[7]}, {3.0f, 4.0f});
    EXPECT_NEAR(90.0f, tree.child->GetGlobalRotation(), 1e-3f);

    const auto node = MakeSharedObject<Transformer2D>();
    node->SetLocalMatrix(Translation(2.0f, 0.0f));
    node->RotateAround(90.0f, {1.0f, 0.0f});
    ExpectNear(node->GetGlobalMatrix().TransformPoint({0.0f, 0.0f}), {1.0f, 1.0f});
}

TEST(Transformer2DNode, ScaleAroundScalesAlongGlobalAxes)
{
    TwoLevels tree;
    tree.parent->SetLocalMatrix(Rotation(90.0f));
    tree.child->SetLocalMatrix(Translation(1.0f, 0.0f));
    // The child's origin sits at global (0, 1).
    tree.child->ScaleAround({2.0f, 3.0f}, {0.0f, 0.0f});
    ExpectNear(tree.child->GetGlobalMatrix().TransformPoint({0.0f, 0.0f}), {0.0f, 3.0f});
    ExpectNear(tree.child->GetGlobalMatrix().TransformPoint({0.0f, 1.0f}), {-2.0f, 3.0f});
}

TEST(Transformer2DNode, GlobalRotationCases)
{
    struct Case
    {
        const char* name;
        Mat3 matrix;
        float expected;
    };
    const Case cases[] = {
        {"identity", Mat3::Identity(), 0.0f},
        {"half turn", Rotation(180.0f), 180.0f},
        {"quarter turn clockwise", Rotation(-90.0f), -90.0f},
        {"zero linear part", Mat3::Zero(), -90.0f},
        {"45 degrees", Rotation(45.0f), 45.0f},
    };
    for (const Case& c : cases) {
        Mat3 matrix = c.matrix;
        matrix.m[8] = 1.0f;
        const auto node = MakeSharedObject<Transformer2D>();
        node->SetLocalMatrix(matrix);
        EXPECT_NEAR(c.expected, node->GetGlobalRotation(), 1e-3f) << c.name;
    }
}

TEST(Transformer2DNode, GlobalInverseUndoesTheGlobalMatrix)
{
    TwoLevels tree;
    Mat3 parentMatrix = Rotation(30.0f).Multiply(Translation(4.0f, -2.0f));
    parentMatrix.m[0] *= 2.0f;
    parentMatrix.m[1] *= 2.0f;
    tree.parent->SetLocalMatrix(parentMatrix);
    tree.child->SetLocalMatrix(Translation(1.0f, 2.0f));
    const Mat3 product = tree.child->GetGlobalInverseMatrix().Multiply(tree.child->GetGlobalMatrix());
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(Mat3::Identity().m[i], product.m[i], kTolerance) << "element " << i;
    }
    // The rotation part drops scale and translation.
    const Mat3 rotation = tree.child->GetGlobalRotationMatrix();
    EXPECT_NEAR(std::cos(30.0f * 3.1415927f / 180.0f), rotation.m[0], 1e-4f);
    EXPECT_NEAR(0.0f, rotation.m[6], kTolerance);
}

TEST(Transformer2DNode, SaveAndLoadMatrixAreExact)
{
    const auto node = MakeSharedObject<Transformer2D>();
    Mat3 matrix = Rotation(33.3f).Multiply(Translation(1.0f / 3.0f, -7.125f));
    node->SetLocalMatrix(matrix);
    TsMap map;
    node->Save(map);
    EXPECT_EQ(1u, map.Count());

    const auto loaded = MakeSharedObject<Transformer2D>();
    loaded->LoadMatrix(map);
    EXPECT_EQ(0, std::memcmp(matrix.m, loaded->GetLocalMatrix().m, sizeof(matrix.m)));

    // Without the key, or with a value of another kind, the matrix stays.
    const Mat3 kept = Translation(9.0f, 9.0f);
    loaded->SetLocalMatrix(kept);
    loaded->LoadMatrix(TsMap());
    EXPECT_EQ(kept, loaded->GetLocalMatrix());
    TsMap wrong;
    wrong.Set("m3Matrix", TsVariant(1.5f));
    loaded->LoadMatrix(wrong);
    EXPECT_EQ(kept, loaded->GetLocalMatrix());
}

class LegacyMatrixFile
{
public:
    explicit LegacyMatrixFile(const QByteArray& bytes)
    {
        const QString path = m_dir.path() + QStringLiteral("/legacy.bin");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
            file.close();
        }
        m_file = std::fopen(QFile::encodeName(path).constData(), "rb");
    }
    ~LegacyMatrixFile()
    {
        if (m_file) {
            std::fclose(m_file);
        }
    }
    LegacyMatrixFile(const LegacyMatrixFile&) = delete;
    LegacyMatrixFile& operator=(const LegacyMatrixFile&) = delete;
    std::FILE* Get() const { return m_file; }

private:
    QTemporaryDir m_dir;
    std::FILE* m_file = nullptr;
};

TEST(Transformer2DNode, LegacyMatrixReadsTextLineUpToVersion49)
{
    // Windows line end: the CR is dropped with the line.
    LegacyMatrixFile file("Transformer: 1.5 -2 10.25 0.5 3 -4\r\nnext");
    ASSERT_TRUE(file.Get());
    const auto node = MakeSharedObject<Transformer2D>();
    node->SetLocalMatrix(Translation(100.0f, 100.0f));
    node->ReadLegacyMatrix(file.Get(), 49);
    const Mat3 m = node->GetLocalMatrix();
    const float expected[9] = {1.5f, 0.5f, 0.0f, -2.0f, 3.0f, 0.0f, 10.25f, -4.0f, 1.0f};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(expected[i], m.m[i]) << "element " << i;
    }
    char rest[5] = {};
    EXPECT_EQ(4u, std::fread(rest, 1, 4, file.Get()));
    EXPECT_STREQ("next", rest);
}

TEST(Transformer2DNode, LegacyMatrixReadsRawFloatsFromVersion50)
{
    const float values[9] = {1.0f, 2.0f, 0.0f, 3.0f, 4.0f, 0.0f, 5.0f, 6.0f, 1.0f};
    QByteArray bytes;
    for (float value : values) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.append(static_cast<char>((bits >> shift) & 0xff));
        }
    }
    bytes.append("tail");
    LegacyMatrixFile file(bytes);
    ASSERT_TRUE(file.Get());
    const auto node = MakeSharedObject<Transformer2D>();
    node->ReadLegacyMatrix(file.Get(), 50);
    EXPECT_EQ(0, std::memcmp(values, node->GetLocalMatrix().m, sizeof(values)));
    EXPECT_EQ(36, std::ftell(file.Get()));
}

TEST(Transformer2DNode, LegacyMatrixKeepsWhatWasReadWhenTheFileIsShort)
{
    LegacyMatrixFile text("Transformer: 2 0 7");
    ASSERT_TRUE(text.Get());
    const auto node = MakeSharedObject<Transformer2D>();
    node->ReadLegacyMatrix(text.Get(), 30);
    EXPECT_EQ(2.0f, node->GetLocalMatrix().m[0]);
    EXPECT_EQ(7.0f, node->GetLocalMatrix().m[6]);
    EXPECT_EQ(1.0f, node->GetLocalMatrix().m[4]);

    LegacyMatrixFile raw(QByteArray(10, '\0'));
    ASSERT_TRUE(raw.Get());
    node->SetLocalMatrix(Translation(1.0f, 2.0f));
    node->ReadLegacyMatrix(raw.Get(), 60);
    EXPECT_EQ(0.0f, node->GetLocalMatrix().m[0]);
    EXPECT_EQ(0.0f, node->GetLocalMatrix().m[1]);
    EXPECT_EQ(1.0f, node->GetLocalMatrix().m[4]);
    EXPECT_EQ(2.0f, node->GetLocalMatrix().m[7]);
}

} // namespace
} // namespace Tessaro
