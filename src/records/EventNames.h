#pragma once
// The browser event names the event editor offers for an owner, chosen by the
// owner's kind (its insert-tool id) and the document type of its page. The
// events panel hands the editor a list that starts with GetBaseEventNames and
// lets AddEventNames complete it.

#include <wx/arrstr.h>

// Owner kinds (insert-tool ids) that change the offered names.
enum {
  kEventKindPage = 16000,
  kEventKindText = 16002,
  kEventKindDefault = 16003,  // the events panel's kind when none is set
  kEventKindEditBox = 16005,
  kEventKindCheckBox = 16007,
  kEventKindRadioButton = 16008,
  kEventKindComboBox = 16009,
  kEventKindPushButton = 16010,
  kEventKindForm = 16011,
  kEventKindVimeo = 16015,
  kEventKindMedia = 16019,
  kEventKindBookmark = 16023,
  kEventKindCardItem = 16028,  // also image-map hot spots
  kEventKindSlideShow = 16031,
  kEventKindRecaptcha = 16064,
  kEventKindYouTube = 16072,
  kEventKindJQueryDialog = 16077,
  kEventKindJQuerySlider = 16083,  // has an editor of its own; never offered names here
  kEventKindCarousel = 16084,
  kEventKindTimer = 16108,
  kEventKindToast = 16136,
  kEventKindLottie = 16154,
  kEventKindRive = 16169,
  kEventKindVisibility = 16172,
};

// Page document type at which the HTML5 names are offered.
constexpr int kDocTypeHtml5 = 3;

// The 12 names every event editor starts with: "onclick", "ondblclick",
// "onkeydown" ... "onmousemove".
wxArrayString GetBaseEventNames();

// Completes the editor's list for an owner of the kind on a page of the
// document type: appends the HTML5 names (type 3), the scroll names (unless
// the kind is a card item or a toast) and the kind's own names, or replaces
// the whole list with them for the kinds that have their own event set.
void AddEventNames(wxArrayString& names, int objectKind, int documentType);
