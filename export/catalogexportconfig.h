#pragma once

// The answer of the catalog export dialog.
struct CatalogExportConfig
{
    enum DesignSet { AllDesigns = 0, VisibleDesigns = 1, SelectedDesigns = 2 };

    int pageSizeId = 7; // a QPageSize::PageSizeId among the offered catalog sizes
    int designSet = AllDesigns;
};
