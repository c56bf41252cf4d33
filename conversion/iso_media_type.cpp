/*
 * Turns the dialog's radio buttons, or failing them the image's size, into a media type.
 */
#include "conversion/iso_media_type.h"

#include "storage/files.h"
#include "storage/game_record.h"
#include "window/main_window.h"

uint8_t ChooseIsoMediaType(const std::string& isoPath) {
  if (Form1->RadioButton1->Checked()) return MediaTypeCd;
  if (Form1->RadioButton2->Checked()) return MediaTypeDvd;
  // Exactly CdSizeLimit bytes is still a CD.
  return GetFileSize64(isoPath) > CdSizeLimit ? MediaTypeDvd : MediaTypeCd;
}
