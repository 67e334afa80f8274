// Blocks, their insertions and groups: reading and writing them, and keeping a block's member
// list in step with the host.
#include "model/hr_block.h"

#include "math/vector.h"
#include "model/hr_group.h"
#include "model/hr_line.h"
#include "model/hr_placed_block.h"
#include "model/hr_text.h"
#include "tests/model/model_fixture.h"

namespace {

// Each test starts from a freshly created block.
class BlockTest : public ModelTest {
 protected:
  using Handles = std::vector<host::EntityHandle>;
  // The block's member list, which must equal the host's.
  static Handles MembersOf(const HRBlock& block) {
    Handles members;
    for (std::int32_t i = 0; i < block.GetMemberCount(); ++i) members.push_back(block.GetMember(i));
    // Every read of the members is checked against the host's record, so a list out of step fails
    // whichever test reads it.
    EXPECT_EQ(Find(block.GetEntity())->members, members) << "the host's list differs";
    // Asking for one past the end yields handle 0 rather than a failure.
    EXPECT_EQ(block.GetMember(block.GetMemberCount()), 0);
    return members;
  }
  void SetUp() override {
    ModelTest::SetUp();
    // Create must return 0 before any test uses the block.
    ASSERT_EQ(block_.Create(), 0);
  }
  HRBlock block_;
};

TEST_F(BlockTest, AddMemberCreatesAnUnstoredMemberAndReadTakesNameAndMembersInHostOrder) {
  HRLine first;
  HRText second;
  // The line has not been stored yet, so AddMember creates it in the host first.
  EXPECT_EQ(block_.AddMember(first), 0);
  EXPECT_EQ(block_.AddMember(second), 0);
  // A stored entity can be added again, so the list then holds first twice.
  EXPECT_EQ(block_.AddMember(Database(), first), 0);  // a stored member is linked as it is
  const Handles expected = {first.GetEntity(), second.GetEntity(), first.GetEntity()};
  EXPECT_EQ(MembersOf(block_), expected);

  // The name is set straight in the host record, so Read has to fetch it from there.
  Find(block_.GetEntity())->name = "symbol";
  HRBlock read;
  EXPECT_EQ(read.Read(block_.GetEntity()), 0);
  EXPECT_EQ(MembersOf(read), expected);
  EXPECT_EQ(read.GetName(), "symbol");
  ClearJournal();
  EXPECT_EQ(read.Update(), 0);
  // Update sends exactly these two host calls, the header first.
  EXPECT_EQ(HostCalls(), (std::vector<std::string>{"qel_update_entity_header", "qel_update_block"}));
}

TEST_F(BlockTest, RemoveMemberTakesOnlyTheFirstOfTwoEqualHandles) {
  HRLine repeated;
  HRLine other;
  for (HRLine* member : {&repeated, &other, &repeated}) block_.AddMember(*member);
  // Removes only the entry at index 0; the later copy stays.
  EXPECT_EQ(block_.RemoveMember(repeated), 0);
  EXPECT_EQ(MembersOf(block_), (Handles{other.GetEntity(), repeated.GetEntity()}));
  const host::EntityHandle deleted = other.GetEntity();
  // Unlinks the member and deletes its host entity, so Find returns null for it.
  EXPECT_EQ(block_.RemoveAndDeleteMember(other), 0);
  EXPECT_EQ(Find(deleted), nullptr);
  EXPECT_EQ(MembersOf(block_), (Handles{repeated.GetEntity()}));
  EXPECT_EQ(block_.UnlinkAllMembers(), 0);
  EXPECT_TRUE(MembersOf(block_).empty());
  // Unlinking empties the list but leaves the entity in the host.
  EXPECT_NE(Find(repeated.GetEntity()), nullptr);
}

TEST_F(BlockTest, MemberListsAsLongAsTheHostKeepsAreReadWhole) {
  HRLine line;
  ASSERT_EQ(line.Create(), 0);
  const host::EntityHandle member = line.GetEntity();
  // 2^20 + 3 = 1048579 copies of one handle, so the count and the last index, 1048578, must come
  // through whole.
  Find(block_.GetEntity())->members.assign((std::size_t{1} << 20) + 3, member);
  HRBlock read;
  ASSERT_EQ(read.Read(block_.GetEntity()), 0);
  EXPECT_EQ(read.GetMemberCount(), (1 << 20) + 3);
  EXPECT_EQ(read.GetMember((1 << 20) + 2), member);
  // FailNext makes the next call to that host function fail, so this Read has to report an error.
  FailNext("get_whole_vector_of_block_members");
  EXPECT_NE(read.Read(block_.GetEntity()), 0) << "a refused list is still refused";
}

TEST_F(BlockTest, DeleteAllMembersDeletesEachRecordsEveryRemovalAndGoesOnPastARefusal) {
  HRLine line;
  HRText text;
  HRGroup group;
  for (HRPrimitive* member : std::initializer_list<HRPrimitive*>{&line, &text, &group}) block_.AddMember(*member);
  const host::EntityHandle l = line.GetEntity();
  const host::EntityHandle t = text.GetEntity();
  const host::EntityHandle g = group.GetEntity();
  FailNext("qel_delete_entity");  // the line's, the first such call
  ClearJournal();
  // Returns 0 despite the refusal and empties the list anyway.
  EXPECT_EQ(block_.DeleteAllMembers(), 0);
  EXPECT_TRUE(MembersOf(block_).empty());
  EXPECT_NE(Find(l), nullptr);
  EXPECT_EQ(Find(t), nullptr);
  EXPECT_EQ(Find(g), nullptr);
  // A text records its own removal before the block records it again; the refused line does not.
  EXPECT_EQ(ChangeRecords(), (std::vector<ChangeRecord>{{l, 2}, {-1, -1}, {t, 2}, {t, 2}, {-1, -1}, {g, 2}, {-1, -1}}));
}

TEST_F(BlockTest, InsertionsCarryBlockPlacementAndNameThroughTheHostAndDeleteResetsThemAlways) {
  HRMath::Matrix mirror;
  mirror.SetMirror(1, 0, 0);
  HRMath::Matrix shift;
  shift.SetTranslation(0.1, 20, -3);
  HRPlacedBlock placed;
  EXPECT_EQ(placed.SetBlock(block_), 0);
  ASSERT_EQ(placed.Create(), 0);
  const host::EntityHandle entity = placed.GetEntity();
  // The placement is the mirror multiplied by the shift. For (2, 1, 1), x becomes -2 plus 0.1, and
  // y becomes 1 plus 20, giving 21.
  placed.SetPlacement(mirror.Multiply(shift));
  EXPECT_EQ(placed.Update(), 0);
  // A new insertion has an empty name.
  EXPECT_EQ(placed.GetName(), "");

  Find(entity)->name = "instance";
  HRPlacedBlock read;
  EXPECT_EQ(read.Read(entity), 0);
  EXPECT_EQ(read.GetBlock(), block_.GetEntity());
  EXPECT_EQ(read.GetName(), "instance");
  const HRMath::Vector moved = HRMath::Vector(2, 1, 1).Transform(read.GetPlacement());
  EXPECT_EQ(moved.x, -2 + 0.1);
  EXPECT_EQ(moved.y, 21.0);

  FailNext("qel_delete_entity");
  // Even with the host refusing the delete, Delete returns 0 and resets the name to "blk" and the
  // placement to identity, so x stays 2.
  EXPECT_EQ(read.Delete(), 0);
  EXPECT_EQ(read.GetName(), "blk");
  EXPECT_EQ(HRMath::Vector(2, 1, 1).Transform(read.GetPlacement()).x, 2.0);
}

using GroupTest = ModelTest;

TEST_F(GroupTest, CopyOfTakesHeaderAndHandleButNoName) {
  HRGroup group;
  ASSERT_EQ(group.Create(), 0);
  ASSERT_EQ(group.Read(group.GetEntity()), 0);
  // Hide sets the hidden flag. CopyOf takes that flag and the handle but leaves the name empty.
  group.Hide();
  const HRGroup copy = HRGroup().CopyOf(group);
  EXPECT_EQ(copy.GetEntity(), group.GetEntity());
  EXPECT_EQ(copy.GetFlags(), host::kFlagHidden);
  EXPECT_EQ(copy.GetName(), "");
}

}  // namespace
