#pragma once
// Stand-ins for the page-object classes that event statements tell apart.
// The real classes live in the objects layer; the core recognises them by
// registered class name and reads their settings through the two interfaces
// the base declares, so the tests register classes of the same names here.
// Every test source that includes it has its own copy of the stand-ins.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"

#include <map>
#include <memory>

#include "support/StandIns.h"

namespace {

class CEventTestKind : public CLoomObject,
                       public CLoomObject::ContainerRelations,
                       public CLoomObject::EventTargetSettings {
 public:
  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override {
    auto it = relations.find(setting);
    return it == relations.end() ? 0 : it->second;
  }
  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override {
    auto it = settings.find(setting);
    return it == settings.end() ? 0 : it->second;
  }
  wxString GetEventTargetText(CLoomObject::EventTargetSettings::Setting setting) const override {
    auto it = texts.find(setting);
    return it == texts.end() ? wxString() : it->second;
  }
  // The plain objects of these tests are published without a wrapper.
  bool NeedsOuterWrapper() const override { return wrapper; }
  bool HasOuterWrapper() const override { return wrapper; }

  CEventTestKind& Set(CLoomObject::EventTargetSettings::Setting setting, int value) {
    settings[setting] = value;
    return *this;
  }
  CEventTestKind& Text(CLoomObject::EventTargetSettings::Setting setting, const wxString& value) {
    texts[setting] = value;
    return *this;
  }
  CEventTestKind& Relation(CLoomObject::ContainerRelations::Setting setting, int value) {
    relations[setting] = value;
    return *this;
  }

  std::map<int, int> relations;
  std::map<int, int> settings;
  std::map<int, wxString> texts;
  bool wrapper = false;

 private:
  wxDECLARE_DYNAMIC_CLASS(CEventTestKind);
};

#define LOOM_EVENT_TEST_KIND(Name, Base) \
  class Name : public Base {             \
    wxDECLARE_DYNAMIC_CLASS(Name);       \
  };                                     \
  LOOMTEST_STAND_IN(Name, Base)

// Defines CEventTestKind's class information and every stand-in class; expand once
// at namespace scope in the test source.
#define LOOM_EVENT_TEST_KINDS()                                     \
  namespace {                                                       \
  LOOMTEST_STAND_IN(CEventTestKind, CLoomObject);                   \
  LOOM_EVENT_TEST_KIND(CWebLayer, CEventTestKind);                  \
  LOOM_EVENT_TEST_KIND(CWebjQueryDialog, CEventTestKind);           \
  LOOM_EVENT_TEST_KIND(CWebPanelMenu, CEventTestKind);              \
  LOOM_EVENT_TEST_KIND(CWebOverlayMenu, CEventTestKind);            \
  LOOM_EVENT_TEST_KIND(CWebToast, CEventTestKind);                  \
  LOOM_EVENT_TEST_KIND(CWebBootstrapCard, CEventTestKind);          \
  LOOM_EVENT_TEST_KIND(CWebjQueryToolTip, CEventTestKind);          \
  LOOM_EVENT_TEST_KIND(CWebCarousel, CEventTestKind);               \
  LOOM_EVENT_TEST_KIND(CWebBootstrapCardContainer, CEventTestKind); \
  LOOM_EVENT_TEST_KIND(CWebYouTube, CEventTestKind);                \
  LOOM_EVENT_TEST_KIND(CWebVimeo, CEventTestKind);                  \
  LOOM_EVENT_TEST_KIND(CWebLottie, CEventTestKind);                 \
  LOOM_EVENT_TEST_KIND(CWebLogo, CEventTestKind);                   \
  LOOM_EVENT_TEST_KIND(CWebAnimatedHeadline, CEventTestKind);       \
  LOOM_EVENT_TEST_KIND(CWebShape, CEventTestKind);                  \
  LOOM_EVENT_TEST_KIND(CDrawPolygon, CEventTestKind);               \
  LOOM_EVENT_TEST_KIND(CWebSlideShow, CEventTestKind);              \
  LOOM_EVENT_TEST_KIND(CWebjQueryProgressbar, CEventTestKind);      \
  LOOM_EVENT_TEST_KIND(CWebHeading, CEventTestKind);                \
  LOOM_EVENT_TEST_KIND(CWebText, CEventTestKind);                   \
  LOOM_EVENT_TEST_KIND(CWebEditbox, CEventTestKind);                \
  LOOM_EVENT_TEST_KIND(CWebLabel, CWebEditbox);                     \
  LOOM_EVENT_TEST_KIND(CWebCombobox, CEventTestKind);               \
  LOOM_EVENT_TEST_KIND(CWebTextArea, CEventTestKind);               \
  LOOM_EVENT_TEST_KIND(CWebButton, CEventTestKind);                 \
  LOOM_EVENT_TEST_KIND(CWebFlipSwitch, CEventTestKind);             \
  LOOM_EVENT_TEST_KIND(CWebjQuerySlider, CEventTestKind);           \
  LOOM_EVENT_TEST_KIND(CWebBadge, CEventTestKind);                  \
  LOOM_EVENT_TEST_KIND(CWebFileUpload, CEventTestKind);             \
  LOOM_EVENT_TEST_KIND(CWebjQueryButton, CEventTestKind);          \
  }

namespace eventtest {

// A document with one page ("index", id 10001) and an owner object.
struct Site {
  Site() {
    item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 10001));
    page = item->GetPage();
    owner = &Add<CEventTestKind>("Owner");
  }
  template <class K>
  K& Add(const wxString& name) {
    auto object = std::make_unique<K>();
    object->SetName(name);
    object->SetId(static_cast<int>(page->GetObjectCount()) + 1);
    return static_cast<K&>(*page->AddObject(std::move(object)));
  }

  CLoomDoc doc;
  CLoomPageItem* item = nullptr;
  CLoomPage* page = nullptr;
  CEventTestKind* owner = nullptr;
};

inline CEventEx MakeEvent(const wxString& trigger, int action, const wxString& target) {
  CEventEx event;
  event.m_event = trigger;
  event.m_action = action;
  event.m_target = target;
  return event;
}

}  // namespace eventtest

}  // namespace
