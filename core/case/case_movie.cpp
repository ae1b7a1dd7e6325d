// CCase: filming a calculation into an AVI movie beside the project file.
#include "core/case/case.h"
#include "core/case/make_avi.h"
#include "core/case/movie_file_name.h"

namespace {
// Frames a movie accepts; later captures are dropped.
constexpr int kMovieMaxFrames = 5000;
}  // namespace

CString* CCase::m_pMoviePath = nullptr;

void CCase::CreateMovie() {
  if (m_bMovie != 1 || m_view.m_bPrint) {
    m_view.m_pMovie = nullptr;
    return;
  }
  CMakeAvi* movie = m_view.CreateMovieObject();
  try {
    movie->ChooseCompressor(1, m_view.m_width, m_view.m_height);
    const CString name = GetMovieFileName();
    // A file that cannot be created is reported by the writer; the
    // calculation runs on and its captures write nothing.
    movie->Open(m_view.m_width, m_view.m_height, kMovieMaxFrames, name.c_str(), name.c_str());
  } catch (...) {
    // A start that ran out of memory leaves no writer behind.
    m_view.DiscardMovieObject();
    throw;
  }
}

void CCase::DestroyMovie() { m_view.DestroyMovieObject(); }

void CCase::DiscardMovie() noexcept { m_view.DiscardMovieObject(); }

CString CCase::GetMovieFileName() const { return MovieFileName(m_pMoviePath, GetName(), GetCurStage()); }
