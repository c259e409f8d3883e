#include "records/AnimationCatalogue.h"

#include "records/RecordsHooks.h"

#include "util/Escaping.h"
#include "util/TextHelpers.h"
#include "util/XmlDocument.h"

#include <wx/filename.h>
#include <wx/intl.h>

const wxChar* const kAnimationAliasKey = wxT("AnimationAlias");
const wxChar* const CAnimationCatalogue::kFileName = wxT("animations.dat");

namespace {

CAnimationCatalogue g_defaultCatalogue;

wxString JoinPath(const wxString& folder, const wxString& name) {
  if (folder.empty()) return name;
  return wxFileName(folder, name).GetFullPath();
}

// The value of the attribute whose name is exactly `name` (the document's own
// lookup ignores case), with references decoded; empty when there is none.
wxString Attribute(const CXmlElement& element, const wxString& name) {
  for (size_t i = 0; i < element.m_attrNames.size(); ++i)
    if (element.m_attrNames[i] == name)
      return i < element.m_attrValues.size() ? CXmlDocument::DecodeEntities(element.m_attrValues[i])
                                             : wxString();
  return wxString();
}

}  // namespace

wxString CAnimationCatalogue::LocateFile(const wxString& userFolder, const wxString& appFolder) {
  const wxString user = JoinPath(userFolder, kFileName);
  if (!userFolder.empty() && wxFileName::FileExists(user)) return user;
  return JoinPath(appFolder, kFileName);
}

wxString CAnimationCatalogue::UserFile(const wxString& userFolder) { return JoinPath(userFolder, kFileName); }

size_t CAnimationCatalogue::ReadDocument(const CXmlDocument& document, CAnimationKeyFramesList& sets) {
  size_t added = 0;
  const CXmlElement& root = document.m_root;
  for (size_t i = 0; i < root.GetChildCount(); ++i) {
    const CXmlElement* element = root.GetChild(i);
    if (!element || element->m_name != wxT("animation")) continue;
    CAnimationKeyFrames set;
    set.m_name = Attribute(*element, wxT("name"));
    set.m_alias = Attribute(*element, wxT("alias"));
    for (size_t k = 0; k < element->GetChildCount(); ++k) {
      const CXmlElement* child = element->GetChild(k);
      if (!child || child->m_name != wxT("keyframe")) continue;
      CAnimationKeyFrame frame;
      frame.m_position = CAnimationKeyFrame::ReadWholeNumber(Attribute(*child, wxT("position")));
      frame.m_property = Attribute(*child, wxT("property"));
      frame.m_value = Attribute(*child, wxT("value"));
      set.m_frames.push_back(frame);
    }
    sets.push_back(set);
    ++added;
  }
  return added;
}

bool CAnimationCatalogue::ReadFile(const wxString& path, CAnimationKeyFramesList& sets, wxString* why) {
  CXmlDocument document;
  if (path.empty() || !document.LoadFile(path)) {
    if (why) *why = wxString::Format(_("The animations file \"%s\" does not exist."), path);
    return false;
  }
  ReadDocument(document, sets);
  if (!document.GetParseError().empty()) {
    if (why)
      *why = wxString::Format(_("The animations file \"%s\" is damaged: %s"), path, document.GetParseError());
    return false;
  }
  if (why) why->clear();
  return true;
}

void CAnimationCatalogue::BuildDocument(const CAnimationKeyFramesList& sets, CXmlDocument& document) {
  document.Clear();
  document.m_root.m_name = wxT("animations");
  for (const CAnimationKeyFrames& set : sets) {
    CXmlElement* animation = CXmlDocument::AddChild(&document.m_root, wxT("animation"));
    animation->SetAttribute(wxT("name"), XmlAttributeText(set.m_name));
    animation->SetAttribute(wxT("alias"), XmlAttributeText(set.m_alias));
    for (const CAnimationKeyFrame& frame : set.m_frames) {
      CXmlElement* keyframe = CXmlDocument::AddChild(animation, wxT("keyframe"));
      keyframe->SetAttribute(wxT("position"), IntToString(frame.m_position));
      keyframe->SetAttribute(wxT("property"), XmlAttributeText(frame.m_property));
      keyframe->SetAttribute(wxT("value"), XmlAttributeText(frame.m_value));
    }
  }
}

wxString CAnimationCatalogue::ToXml(const CAnimationKeyFramesList& sets) {
  CXmlDocument document;
  BuildDocument(sets, document);
  return document.ToString();
}

bool CAnimationCatalogue::WriteFile(const wxString& path, const CAnimationKeyFramesList& sets) {
  CXmlDocument document;
  BuildDocument(sets, document);
  return document.SaveFile(path);
}

wxString CAnimationCatalogue::CleanSetName(const wxString& name) {
  wxString clean = name;
  clean.Replace(wxT(" "), wxT("-"));
  ReplaceSpecialChars(clean);
  return clean;
}

int CAnimationCatalogue::FindSetIndexNoCase(const CAnimationKeyFramesList& sets, const wxString& name) {
  if (name.empty()) return -1;
  for (size_t i = 0; i < sets.size(); ++i)
    if (sets[i].m_name.IsSameAs(name, false)) return static_cast<int>(i);
  return -1;
}

bool CAnimationCatalogue::Load(const wxString& userFolder, const wxString& appFolder, wxString* why) {
  m_sets.clear();
  return ReadFile(LocateFile(userFolder, appFolder), m_sets, why);
}

bool CAnimationCatalogue::SaveAndReplace(const wxString& userFolder, const CAnimationKeyFramesList& sets) {
  // Without a user folder there is nowhere to write (never the working
  // folder); the list is replaced all the same.
  const bool written = !userFolder.empty() && WriteFile(UserFile(userFolder), sets);
  m_sets = sets;
  return written;
}

const CAnimationKeyFrames* CAnimationCatalogue::Find(const wxString& name) const {
  for (const CAnimationKeyFrames& set : m_sets)
    if (set.m_name == name) return &set;
  return nullptr;
}

wxString CAnimationCatalogue::GetNameFromAlias(const wxString& alias) const {
  for (const CAnimationKeyFrames& set : m_sets)
    if (set.m_alias == alias) return set.m_name;
  return wxString();
}

CAnimationCatalogue& LoomKeyFrameSets() {
  CAnimationCatalogue* installed = RecordsHooks().keyFrameSets;
  return installed ? *installed : g_defaultCatalogue;
}

wxString GetKeyFramesNameFromAlias(const wxString& alias) {
  return LoomKeyFrameSets().GetNameFromAlias(alias);
}
