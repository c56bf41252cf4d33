/*
 * Shows an image control's JPEG as an FLTK widget. A sync reaches Follow, which notes a change of
 * bytes and discards the old picture; the next draw decodes the new ones and keeps the result for
 * later draws. The widget points at the model's bytes without owning them, so they must stay valid
 * until that draw.
 */
#include "platform/ui/fltk/picture_box.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include "platform/ui/fltk/jpeg_decoder.h"

namespace ui::fltk {

namespace {

constexpr int kRgbDepth = 3;

// Draws the picture unscaled from its top-left corner, inside its own box and its parent's.
class PictureWidget : public ModelWidget<Fl_Widget> {
 public:
  explicit PictureWidget(Image& image) : ModelWidget(image, 0, 0, 0, 0), image_(image) {
    box(FL_NO_BOX);
  }

  void draw() override {
    if (!decoded_) Decode();
    if (!shown_) return;
    Fl_Widget* area = parent() ? static_cast<Fl_Widget*>(parent()) : this;
    fl_push_clip(area->x(), area->y(), area->w(), area->h());
    fl_push_clip(x(), y(), w(), h());
    shown_->draw(x(), y());
    fl_pop_clip();
    fl_pop_clip();
  }

  // It takes no input, but the press ends here.
  int handle(int event) override { return event == FL_PUSH ? 1 : ModelWidget::handle(event); }

  // The program may hand over other bytes; they are decoded when next drawn.
  void Follow() {
    if (image_.Jpeg == bytes_ && image_.JpegSize == size_) return;
    bytes_ = image_.Jpeg;
    size_ = image_.JpegSize;
    decoded_ = false;
    // The FLTK image reads picture_'s pixels without copying them, so it goes before they do.
    shown_.reset();
    picture_ = RgbPicture();
    redraw();
  }

 private:
  void Decode() {
    // Set before decoding, so bytes that fail are not tried again at each draw; nothing is shown
    // until Follow sees others.
    decoded_ = true;
    if (!DecodeJpeg(bytes_, size_, picture_)) return;
    shown_ = std::make_unique<Fl_RGB_Image>(picture_.Pixels.data(), picture_.Width, picture_.Height,
                                            kRgbDepth);
  }

  Image& image_;
  const unsigned char* bytes_ = nullptr;
  std::size_t size_ = 0;
  bool decoded_ = false;
  RgbPicture picture_;
  std::unique_ptr<Fl_RGB_Image> shown_;
};

class ImageBinding : public Binding {
 public:
  ImageBinding(Image& image, Fl_Group& parent)
      : ImageBinding(image, *new PictureWidget(image), parent) {}

 protected:
  void ApplyCaption(const std::string&) override {}
  void ApplyLook(const Look&) override {}
  void SyncContents() override { picture_.Follow(); }

 private:
  // Takes the widget already made, so that the base and picture_ refer to the same one.
  ImageBinding(Image& image, PictureWidget& picture, Fl_Group& parent)
      : Binding(image, picture, parent), picture_(picture) {}
  PictureWidget& picture_;
};

}  // namespace

std::unique_ptr<Binding> BindImage(Image& image, Fl_Group& parent) {
  return std::make_unique<ImageBinding>(image, parent);
}

}  // namespace ui::fltk
