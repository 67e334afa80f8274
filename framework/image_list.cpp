// The image-list table: each list keeps its image size and its images by index.
#include "framework/image_list.h"

#include <map>
#include <vector>

#include "framework/canvas.h"
#include "framework/cdc.h"
#include "framework/resource_module.h"

namespace {

// One list: the size every image is drawn at, and its icons, whose position in `images` is the
// image index callers use.
struct ImageList {
  int cx = 16;
  int cy = 16;
  std::vector<HICON> images;
};

// Lists by handle value. `next` starts at 1 and only grows, so no list gets handle 0 and a
// destroyed list's handle is never handed out again.
struct ImageListTable {
  std::map<std::uint32_t, ImageList> lists;
  std::uint32_t next = 1;
};

ImageListTable& Table() {
  static ImageListTable table;
  return table;
}

// Null for a handle not in the table. The pointer stays valid until that list is erased, since
// std::map keeps its nodes in place when other lists are added.
ImageList* Find(HIMAGELIST list) {
  const auto it = Table().lists.find(list.Value());
  return it == Table().lists.end() ? nullptr : &it->second;
}

// Shared by ImageList_Draw and DrawImageDimmed. The picture fills a rectangle of the list's size
// at (x, y) and carries the icon's resource id and the image index as attributes, so a render
// shows which image it is.
BOOL DrawImage(HIMAGELIST list, int index, HDC hdc, int x, int y, bool dimmed) {
  const ImageList* l = Find(list);
  if (l == nullptr || hdc == nullptr || index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
  const HICON icon = l->images[static_cast<std::size_t>(index)];
  hdc->Picture(CRect(x, y, x + l->cx, y + l->cy), framework::IconPicture(icon), dimmed,
               {{"data-icon", std::to_string(framework::IconResourceId(icon))}, {"data-image", std::to_string(index)}});
  return TRUE;
}

}  // namespace

// The flags and grow arguments are not used, and `initial` only reserves room, with a negative
// count taken as 0. A width or height of 0 or less answers a null handle.
HIMAGELIST ImageList_Create(int cx, int cy, UINT, int initial, int) {
  if (cx <= 0 || cy <= 0) return HIMAGELIST();
  ImageListTable& t = Table();
  ImageList list{cx, cy, {}};
  list.images.reserve(static_cast<std::size_t>(std::max(0, initial)));
  t.lists.emplace(t.next, std::move(list));
  return HIMAGELIST(t.next++);
}

BOOL ImageList_Destroy(HIMAGELIST list) { return Table().lists.erase(list.Value()) > 0 ? TRUE : FALSE; }

// Any negative index appends, not only -1. An index equal to the count is refused, so images are
// added only by appending. A null icon is refused too.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
  ImageList* l = Find(list);
  if (l == nullptr || !icon) return -1;
  if (index < 0) {
    l->images.push_back(icon);
    return static_cast<int>(l->images.size()) - 1;
  }
  if (index >= static_cast<int>(l->images.size())) return -1;
  l->images[static_cast<std::size_t>(index)] = icon;
  return index;
}

int ImageList_GetImageCount(HIMAGELIST list) {
  const ImageList* l = Find(list);
  return l != nullptr ? static_cast<int>(l->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  const ImageList* l = Find(list);
  if (l == nullptr || cx == nullptr || cy == nullptr) return FALSE;
  *cx = l->cx;
  *cy = l->cy;
  return TRUE;
}

HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT) {
  const ImageList* l = Find(list);
  if (l == nullptr || index < 0 || index >= static_cast<int>(l->images.size())) return HICON();
  return l->images[static_cast<std::size_t>(index)];
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC hdc, int x, int y, UINT) {
  return DrawImage(list, index, hdc, x, y, false);
}

namespace framework {

std::size_t LiveImageListCount() { return Table().lists.size(); }

BOOL DrawImageDimmed(HIMAGELIST list, int index, HDC hdc, int x, int y) { return DrawImage(list, index, hdc, x, y, true); }

}  // namespace framework

CImageList::~CImageList() { DeleteImageList(); }

// Any list the object held is destroyed first, so calling Create again never leaves the old list
// in the table.
BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  DeleteImageList();
  m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
  return m_hImageList ? TRUE : FALSE;
}

// Example: a strip 100 pixels wide with cx 16 gives 100 / 16 = 6 images, and the 4 pixels left
// over are dropped. A slice that loads no icon is not added, since ImageList_ReplaceIcon refuses a
// null icon.
BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF) {
  DeleteImageList();
  const std::string_view strip = framework::IconPicture(AfxLoadIcon(bitmapId));
  if (strip.empty() || cx <= 0) return FALSE;
  const SIZE size = framework::PictureSize(strip);
  const int count = size.cx / cx;
  if (!Create(cx, size.cy, ILC_COLOR | ILC_MASK, count, grow)) return FALSE;
  for (int i = 0; i < count; ++i) Add(framework::LoadPictureSlice(bitmapId, i, cx));
  return TRUE;
}

// FALSE when the object holds no list.
BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  ImageList_Destroy(m_hImageList);
  m_hImageList = HIMAGELIST();
  return TRUE;
}

int CImageList::Add(HICON icon) { return ImageList_AddIcon(m_hImageList, icon); }
int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
HICON CImageList::ExtractIcon(int index) const { return ImageList_GetIcon(m_hImageList, index, ILD_NORMAL); }

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style) const {
  return dc != nullptr && ImageList_Draw(m_hImageList, index, dc->GetSafeHdc(), point.x, point.y, style);
}

// Stays 0 x 0 when the object holds no list, since the failed call leaves both values as set here.
CSize CImageList::GetIconSize() const {
  int cx = 0;
  int cy = 0;
  ImageList_GetIconSize(m_hImageList, &cx, &cy);
  return {cx, cy};
}
