#pragma once
// The tutorial's classes, declared.

class Tutorial;
class TutorialWindow;
