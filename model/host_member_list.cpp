// Asking the host for a block's members.
#include "model/host_member_list.h"

#include "shell/host/qeldll.h"

HostMemberList GetHostMemberList(host::DatabaseHandle database, host::EntityHandle block) {
  HostMemberList list;
  host::EntityHandle* handles = nullptr;
  const host::Status result = get_whole_vector_of_block_members(database, block, &handles, &list.count);
  list.handles.reset(handles);
  // The host's count of its own list is trusted, however long; only an answer no list can be,
  // a negative count or a count without a list, is refused.
  list.valid = result == host::kOk && list.count >= 0 && (list.count == 0 || list.handles != nullptr);
  return list;
}
