#include "generator/HtmlGenerator.h"

#include "core/BackgroundCss.h"

// The page background goes through the one background writer of core, which
// the page objects' background CSS shares.

wxString CHtmlGenerator::GetBackgroundCss(const CLoomStyle& style, const wxString& outputFolder,
                                          const CLoomPageItem* /*page*/, int width, int height) {
  loom::PageBackgroundContext context;
  context.outputFolder = outputFolder;
  context.pageFileName = m_pageFileName;
  context.pageSize = m_pageSize;
  context.width = width;
  context.height = height;
  context.externalCss = m_externalPageCss;
  context.copyFiles = m_copyBackgroundFiles;
  return loom::GetPageBackgroundCss(style, context);
}

wxString CHtmlGenerator::GetBackgroundCss(const CLoomStyle& style, const wxString& outputFolder,
                                          const wxString& imageName) {
  const wxString saved = m_pageFileName;
  if (!imageName.empty()) m_pageFileName = imageName;
  wxString css = GetBackgroundCss(style, outputFolder, nullptr, m_pageSize.x, m_pageSize.y);
  m_pageFileName = saved;
  return css;
}
