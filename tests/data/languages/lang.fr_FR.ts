<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A language with menu texts but no dictionary translation. -->
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="NOT_SET">
        <source>NOT_SET</source>
        <translation>Non défini</translation>
    </message>
</context>
</TS>
