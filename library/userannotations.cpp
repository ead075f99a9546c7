#include "library/userannotations.h"

#include "library/ifile.h"

bool carriesUserAnnotations(const IFile &file)
{
    return file.isFavorite() || !file.tags().isEmpty() || !file.notes().isEmpty();
}
