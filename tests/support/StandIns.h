#pragma once
// Stand-in classes for the tests of the layers below the page-object library.
// A stand-in carries a real class name (the project file and the class checks
// look classes up by name), and several test files of one test executable may
// each define their own stand-in under the same name. So a stand-in is entered
// in wx's class table under its real name only while a test of the file that
// defines it runs; the rest of the time it is there under a name private to
// its file. The test mains switch them as each test suite and test starts.
//
// In the test file, inside an anonymous namespace (the same class name may
// be used by another file of the executable):
//
//   class CWebText : public CLoomObject {
//     wxDECLARE_DYNAMIC_CLASS(CWebText);
//   };
//   LOOMTEST_STAND_IN(CWebText, CLoomObject);

#include <wx/object.h>

namespace loomtest {

// The name a stand-in is created with: its private name until the tests of
// `file` run. Kept for the life of the program.
const wxChar* StandInName(const wchar_t* name, const char* file);

// Enters the stand-ins defined in `file` under their real names and every
// other stand-in under its private one.
void UseStandInsOf(const char* file);

// Names taken by more than one class in wx's class table (a class defined
// with wxIMPLEMENT_DYNAMIC_CLASS in two test files of one executable, or under
// the real name of a stand-in), one per line; empty when every name is taken
// once. Stand-ins sharing a real name with each other are fine.
wxString DuplicateClassNames();

}  // namespace loomtest

// wxIMPLEMENT_DYNAMIC_CLASS for a stand-in.
#define LOOMTEST_STAND_IN(name, basename)                                                              \
  wxClassInfo name::ms_classInfo(loomtest::StandInName(L## #name, __FILE__), &basename::ms_classInfo, \
                                 nullptr, (int)sizeof(name), name::wxCreateObject);                    \
  wxClassInfo* name::GetClassInfo() const { return &name::ms_classInfo; }                              \
  wxObject* name::wxCreateObject() { return new name; }
