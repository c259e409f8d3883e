#pragma once
// Test kinds for the page-object kinds that event statements tell apart.
// The real classes live in the objects layer; the core asks an object's kind
// for its role and traits and reads its settings through the two interfaces
// the base declares, so the tests register kinds with those roles here.
// Include this header from one test source only per executable.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"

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

#define LOOM_EVENT_TEST_KIND(Name, Base, ...) \
  class Name : public Base {                  \
    wxDECLARE_DYNAMIC_CLASS(Name);            \
  };                                          \
  LOOMTEST_STAND_IN(Name, Base);      \
  LOOM_REGISTER_KIND(Name, 0, "Unknown", __VA_ARGS__)

// Defines CEventTestKind's class information and every test kind; expand once
// at namespace scope in the test source.
#define LOOM_EVENT_TEST_KINDS()                                                                    \
  LOOMTEST_STAND_IN(CEventTestKind, CLoomObject);                                          \
  LOOM_EVENT_TEST_KIND(CTestLayerKind, CEventTestKind, KindRole::Layer, {});                       \
  LOOM_EVENT_TEST_KIND(CTestDialogKind, CEventTestKind, KindRole::Dialog, {});                     \
  LOOM_EVENT_TEST_KIND(CTestPanelMenuKind, CEventTestKind, KindRole::PanelMenu, {});               \
  LOOM_EVENT_TEST_KIND(CTestOverlayMenuKind, CEventTestKind, KindRole::OverlayMenu, {});           \
  LOOM_EVENT_TEST_KIND(CTestToastKind, CEventTestKind, KindRole::Toast, {});                       \
  LOOM_EVENT_TEST_KIND(CTestCardKind, CEventTestKind, KindRole::Card, {});                         \
  LOOM_EVENT_TEST_KIND(CTestToolTipKind, CEventTestKind, KindRole::ToolTip, {});                   \
  LOOM_EVENT_TEST_KIND(CTestCarouselKind, CEventTestKind, KindRole::Carousel, {});                 \
  LOOM_EVENT_TEST_KIND(CTestCardContainerKind, CEventTestKind, KindRole::CardContainer, {});       \
  LOOM_EVENT_TEST_KIND(CTestYouTubeKind, CEventTestKind, KindRole::YouTube,                        \
                       {KindTrait::PlaysVideo, KindTrait::AnimatesOwnElementUnlessWrapped});       \
  LOOM_EVENT_TEST_KIND(CTestVimeoKind, CEventTestKind, KindRole::Vimeo,                            \
                       {KindTrait::PlaysVideo, KindTrait::AnimatesOwnElementUnlessWrapped});       \
  LOOM_EVENT_TEST_KIND(CTestLottieKind, CEventTestKind, KindRole::Lottie, {});                     \
  LOOM_EVENT_TEST_KIND(CTestLogoKind, CEventTestKind, KindRole::Logo, {KindTrait::MakesImage});    \
  LOOM_EVENT_TEST_KIND(CTestAnimatedHeadlineKind, CEventTestKind, KindRole::AnimatedHeadline, {}); \
  LOOM_EVENT_TEST_KIND(CTestShapeKind, CEventTestKind, KindRole::Shape,                            \
                       {KindTrait::MakesImage, KindTrait::AnimatesOwnElementUnlessWrapped});       \
  LOOM_EVENT_TEST_KIND(CTestPolygonKind, CEventTestKind, KindRole::Polygon,                        \
                       {KindTrait::MakesImage, KindTrait::AnimatesOwnElement});                    \
  LOOM_EVENT_TEST_KIND(CTestSlideShowKind, CEventTestKind, KindRole::SlideShow, {});               \
  LOOM_EVENT_TEST_KIND(CTestProgressbarKind, CEventTestKind, KindRole::Progressbar, {});           \
  LOOM_EVENT_TEST_KIND(CTestHeadingKind, CEventTestKind, KindRole::Heading, {});                   \
  LOOM_EVENT_TEST_KIND(CTestTextKind, CEventTestKind, KindRole::Text, {KindTrait::MakesImage});    \
  LOOM_EVENT_TEST_KIND(CTestEditboxKind, CEventTestKind, KindRole::None,                           \
                       {KindTrait::TextInput, KindTrait::SizedInnerInput});                        \
  LOOM_EVENT_TEST_KIND(CTestLabelKind, CTestEditboxKind, KindRole::Label, {});                     \
  LOOM_EVENT_TEST_KIND(CTestComboboxKind, CEventTestKind, KindRole::None,                          \
                       {KindTrait::TextInput, KindTrait::SizedInnerInput});                        \
  LOOM_EVENT_TEST_KIND(CTestTextAreaKind, CEventTestKind, KindRole::None,                          \
                       {KindTrait::TextInput, KindTrait::SizedInnerInput});                        \
  LOOM_EVENT_TEST_KIND(CTestButtonKind, CEventTestKind, KindRole::Button, {});                     \
  LOOM_EVENT_TEST_KIND(CTestFlipSwitchKind, CEventTestKind, KindRole::FlipSwitch, {});             \
  LOOM_EVENT_TEST_KIND(CTestSliderKind, CEventTestKind, KindRole::Slider, {});                     \
  LOOM_EVENT_TEST_KIND(CTestBadgeKind, CEventTestKind, KindRole::Badge, {});                       \
  LOOM_EVENT_TEST_KIND(CTestFileUploadKind, CEventTestKind, KindRole::FileUpload,                  \
                       {KindTrait::SizedInnerInput});                                              \
  LOOM_EVENT_TEST_KIND(CTestIconButtonKind, CEventTestKind, KindRole::IconButton, {})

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
