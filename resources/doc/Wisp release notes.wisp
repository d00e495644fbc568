<?xml version="1.0" encoding="UTF-8" ?>
<quillfern version="2" revision="8" >
<item ID="1" Creator="Wisp" >
<attribute name="Created" >2026-12-28T00:00:00+00:00</attribute>
<attribute name="Modified" >2026-12-28T00:00:00+00:00</attribute>
<attribute name="Xpos" >0</attribute>
<attribute name="Ypos" >0</attribute>
<item ID="1000" Creator="Wisp" >
<attribute name="Created" >2026-12-28T00:00:00+00:00</attribute>
<attribute name="Modified" >2026-12-28T00:00:00+00:00</attribute>
<attribute name="Name" >Wisp 5.0.0</attribute>
<attribute name="Xpos" >0</attribute>
<attribute name="Ypos" >0</attribute>
<text >The first release of Wisp for Linux.&#13;&#13;Wisp opens in a window of its own on a new untitled document holding the Inbox and the Person, Event and Task prototypes, shows a tip of the day and the document toolbar, and reopens the last document at the next start.&#13;&#13;Without a screen it names each window it opens and quits once it has started.</text>
</item>
</item>
</quillfern>
