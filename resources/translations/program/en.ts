<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CatalogExportController</name>
    <message numerus="yes">
        <source>%n design(s) could not be read and were left out of the catalog.</source>
        <translation>
            <numerusform>%n design could not be read and was left out of the catalog.</numerusform>
            <numerusform>%n designs could not be read and were left out of the catalog.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw and were left out of the catalog.</source>
        <translation>
            <numerusform>%n design has nothing to draw and was left out of the catalog.</numerusform>
            <numerusform>%n designs have nothing to draw and were left out of the catalog.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read.</source>
        <translation>
            <numerusform>%n design could not be read.</numerusform>
            <numerusform>%n designs could not be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw.</source>
        <translation>
            <numerusform>%n design has nothing to draw.</numerusform>
            <numerusform>%n designs have nothing to draw.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation>
            <numerusform>%n design selected</numerusform>
            <numerusform>%n designs selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation>
            <numerusform>%1 (%n folder)</numerusform>
            <numerusform>%1 (%n folders)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>It contains %n design.</numerusform>
            <numerusform>It contains %n designs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n design)</numerusform>
            <numerusform>%1 (%n designs)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n file will be copied.</numerusform>
            <numerusform>%n files will be copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n file is no longer on your drive.</numerusform>
            <numerusform>%n files are no longer on your drive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>Copy the remaining file?</numerusform>
            <numerusform>Copy the remaining %n files?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>%n file was not copied.</numerusform>
            <numerusform>%n files were not copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation>
            <numerusform>Failed to copy %n file to the USB drive.</numerusform>
            <numerusform>Failed to copy %n files to the USB drive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n file was copied successfully.</numerusform>
            <numerusform>%n files were copied successfully.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>%n further file was not copied.</numerusform>
            <numerusform>%n further files were not copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>%n file could not be copied.</numerusform>
            <numerusform>%n files could not be copied.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n file is no longer accessible.</numerusform>
            <numerusform>%n files are no longer accessible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>%n new design will be added.</numerusform>
            <numerusform>%n new designs will be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>%n missing design will be removed.</numerusform>
            <numerusform>%n missing designs will be removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation>
            <numerusform>%1

Remove it from your hemloomZidididaz library? This will also remove tags, notes, and favorites for this file.</numerusform>
            <numerusform>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n design(s) in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</source>
        <translation>
            <numerusform>%1

%n design in this folder has tags, notes, or favorites, which will be lost, even if you add the folder again.</numerusform>
            <numerusform>%1

%n designs in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) found in the new location will keep their tags, notes, and favorites.</source>
        <translation>
            <numerusform>%n design found in the new location will keep its tags, notes, and favorites.</numerusform>
            <numerusform>%n designs found in the new location will keep their tags, notes, and favorites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have tags, notes, or favorites, which will be lost.</source>
        <translation>
            <numerusform>%n of them has tags, notes, or favorites, which will be lost.</numerusform>
            <numerusform>%n of them have tags, notes, or favorites, which will be lost.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation>
            <numerusform>%n more file hidden by active filters</numerusform>
            <numerusform>%n more files hidden by active filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation>
            <numerusform>%n file is hidden by active filters</numerusform>
            <numerusform>All %n files are hidden by active filters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation>
            <numerusform>Remove %n tag</numerusform>
            <numerusform>Remove %n tags</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation>
            <numerusform>This tag is attached to %n file</numerusform>
            <numerusform>This tag is attached to %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation>
            <numerusform>The selected tags are attached to %n file and will also be removed from it.</numerusform>
            <numerusform>The selected tags are attached to %n files and will also be removed from them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation>
            <numerusform>Delete %n tag?</numerusform>
            <numerusform>Delete %n tags?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation>
            <numerusform>Delete %n unused tag?</numerusform>
            <numerusform>Delete %n unused tags?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>
            <numerusform>Deleting the tag will also remove it from this file. Continue?</numerusform>
            <numerusform>Deleting the tag will also remove it from these files. Continue?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n design file crashed preview generation and was skipped.</numerusform>
            <numerusform>%n design files crashed preview generation and were skipped.</numerusform>
        </translation>
    </message>
</context>
</TS>
